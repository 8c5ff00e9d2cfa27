#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The layers as the folders lay them out: app -> views/ads -> battle -> game -> platform, the SDL
// backend beside the engine layer and seen only by app, the authoring tools over the engine
// layer alone. Read from the sources themselves, so a new file is checked without an edit here.
namespace {
namespace fs = std::filesystem;

const fs::path kSourceRoot = LT_SOURCE_DIR;
const fs::path kFixtures = fs::path(LT_TEST_DATA_DIR) / "layers";

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {}},
    {"sdl", {"platform"}},
    {"game", {"platform"}},
    {"battle", {"platform", "game"}},
    {"views", {"platform", "game", "battle"}},
    {"ads", {"platform", "game", "battle"}},
    {"tools", {"platform"}},
    {"app", {"platform", "sdl", "game", "battle", "views", "ads", "tools"}},
};

// The layer of a folder relative to the root: "src/platform/sdl" is "sdl", "src/battle/sim" is
// "battle", "tools/synth" is "tools".
std::string LayerOf(const fs::path& folder) {
    auto part = folder.begin();
    if (part == folder.end()) return "";
    if (*part == "tools") return "tools";
    if (*part != "src" || ++part == folder.end()) return "";
    const std::string top = part->string();
    if (top == "platform" && std::next(part) != folder.end() && *std::next(part) == "sdl") return "sdl";
    return kMayInclude.count(top) ? top : "";
}

// The quote and the path of an include line, or nothing for any other line. Read by hand:
// std::regex trips a false maybe-uninitialized warning of GCC 12 in the sanitizer build.
std::optional<std::pair<char, std::string>> IncludeOf(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    const char open = line[at];
    const size_t end = line.find(open == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return std::pair{open, line.substr(at + 1, end - at - 1)};
}

struct Include {
    fs::path file;   // relative to the root
    fs::path folder; // the folder of the included file, relative to the root
    std::string line;
};

// Every include of the project's own headers, and every SDL include, under src/ and tools/.
struct Sources {
    std::vector<Include> includes;
    std::vector<Include> sdlIncludes;

    explicit Sources(const fs::path& root) {
        for (const char* top : {"src", "tools"}) {
            if (!fs::is_directory(root / top)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
                const std::string extension = entry.path().extension().string();
                if (extension != ".h" && extension != ".cpp") continue;
                const fs::path file = fs::relative(entry.path(), root);
                std::ifstream stream(entry.path());
                for (std::string line; std::getline(stream, line);) {
                    const auto include = IncludeOf(line);
                    if (!include) continue;
                    const fs::path target = include->second;
                    if (target.string().starts_with("SDL")) sdlIncludes.push_back({file, {}, line});
                    if (include->first != '"' || !target.has_parent_path()) continue;
                    const fs::path folder =
                        *target.begin() == "tools" ? target.parent_path() : "src" / target.parent_path();
                    includes.push_back({file, folder, line});
                }
            }
        }
        std::sort(includes.begin(), includes.end(), [](auto& a, auto& b) { return a.file < b.file; });
    }
};

std::vector<std::string> UpwardIncludes(const Sources& sources) {
    std::vector<std::string> faults;
    for (const Include& include : sources.includes) {
        const std::string from = LayerOf(include.file.parent_path());
        const std::string to = LayerOf(include.folder);
        if (from.empty() || to.empty() || from == to || kMayInclude.at(from).count(to)) continue;
        faults.push_back(include.file.string() + " (" + from + ") includes " + to + ": " + include.line);
    }
    return faults;
}

std::vector<std::string> SdlOutsideItsBackend(const Sources& sources) {
    std::vector<std::string> faults;
    for (const Include& include : sources.sdlIncludes)
        if (LayerOf(include.file.parent_path()) != "sdl")
            faults.push_back(include.file.string() + ": " + include.line);
    return faults;
}

// Folders that reach themselves again through includes, one cycle a line ("a -> b -> a").
std::vector<std::string> FolderCycles(const Sources& sources) {
    std::map<fs::path, std::set<fs::path>> edges;
    for (const Include& include : sources.includes)
        if (include.file.parent_path() != include.folder)
            edges[include.file.parent_path()].insert(include.folder);
    std::vector<std::string> cycles;
    std::set<fs::path> finished;
    std::vector<fs::path> path;
    auto visit = [&](const fs::path& folder, auto& self) -> void {
        const auto open = std::find(path.begin(), path.end(), folder);
        if (open != path.end()) {
            std::string cycle;
            for (auto it = open; it != path.end(); ++it)
                cycle += it->string() + " -> ";
            cycles.push_back(cycle + folder.string());
            return;
        }
        if (finished.count(folder)) return;
        path.push_back(folder);
        for (const fs::path& next : edges[folder])
            self(next, self);
        path.pop_back();
        finished.insert(folder);
    };
    for (const auto& [folder, targets] : edges)
        visit(folder, visit);
    return cycles;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += "\n  " + fault;
    return text;
}

TEST(LayersTest, NoIncludePointsUp) {
    const std::vector<std::string> faults = UpwardIncludes(Sources(kSourceRoot));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayersTest, OnlyTheSdlBackendIncludesSdl) {
    const std::vector<std::string> faults = SdlOutsideItsBackend(Sources(kSourceRoot));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayersTest, NoFoldersIncludeEachOtherInACircle) {
    const std::vector<std::string> cycles = FolderCycles(Sources(kSourceRoot));
    EXPECT_TRUE(cycles.empty()) << Lines(cycles);
}

// Small trees with one fault each, so the checks above are known to see what they look for.
struct FaultyTree {
    const char* name;
    std::vector<std::string> (*check)(const Sources&);
    const char* expected; // a piece of the one fault reported
};

std::ostream& operator<<(std::ostream& out, const FaultyTree& tree) {
    return out << tree.name;
}

class LayersFixtureTest : public testing::TestWithParam<FaultyTree> {};

TEST_P(LayersFixtureTest, ReportsTheFault) {
    const FaultyTree& tree = GetParam();
    const std::vector<std::string> faults = tree.check(Sources(kFixtures / tree.name));
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].find(tree.expected), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Trees, LayersFixtureTest,
    testing::Values(
        FaultyTree{"game_includes_battle", UpwardIncludes, "src/game/Rule.cpp (game) includes battle"},
        FaultyTree{"platform_includes_game", UpwardIncludes,
                   "src/platform/core/Clock.h (platform) includes game"},
        FaultyTree{"views_include_ads", UpwardIncludes, "src/views/Shop.cpp (views) includes ads"},
        FaultyTree{"tools_include_views", UpwardIncludes, "tools/synth/Make.cpp (tools) includes views"},
        FaultyTree{"sdl_in_game", SdlOutsideItsBackend, "src/game/Rule.cpp: #include <SDL2/SDL.h>"},
        FaultyTree{"platform_folders_circle", FolderCycles,
                   "src/platform/core -> src/platform/physics -> src/platform/core"}),
    [](const testing::TestParamInfo<FaultyTree>& info) { return std::string(info.param.name); });

} // namespace
