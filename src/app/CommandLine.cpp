/*
 * Turns the program's arguments into one action and returns its exit code. Each add function
 * registers a subcommand whose callback only stores a function in the shared run; RunCommandLine
 * calls it once parsing has succeeded, or starts the game when none was stored. Values CLI11
 * writes during parsing outlive the add functions because the callbacks hold them by shared
 * pointer, while the launch options live in RunCommandLine. Defaults must be set before an option
 * is registered, as the help text captures them then.
 */
#include "app/CommandLine.h"

#include "app/AssetsFolder.h"
#include "app/ContactSheet.h"
#include "app/GameLauncher.h"
#include "app/LaunchOptions.h"
#include "app/PlayCommand.h"
#include "app/ReplayCommand.h"
#include "battle/sim/SimCommand.h"
#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "game/JsonParse.h"
#include "platform/base/Log.h"
#include "tools/synth/SoundSynth.h"
#include "views/ProcessCSVFile.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <string>

namespace {

// Exit code for arguments that do not parse; the actions below return the same number for values
// they refuse themselves.
constexpr int badUsage = 2;

// Checks of values CLI11 would take as they come: each returns an empty text or the problem.
std::string checkSeed(const std::string& text) {
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good seed.
    errno = 0;
    char* end = nullptr;
    // Only digits pass, because strtoull also takes spaces and signs: "-1" would wrap round to
    // 18446744073709551615. A number one above that limit is all digits, but sets ERANGE and is
    // refused too.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) std::strtoull(text.c_str(), &end, 10);
    if (!digits || errno == ERANGE) return "a seed is a whole number from 0 to 18446744073709551615";
    return {};
}

// A folder that does not exist yet passes, and so does one whose status query failed with type
// none. Only a path known to be something else is refused.
std::string checkNotAFile(const std::string& folder) {
    std::error_code error;
    const auto type = std::filesystem::status(folder, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory &&
        type != std::filesystem::file_type::none)
        return folder + " is a file, not a folder";
    return {};
}

// A lone "-" stands for standard input and passes unchecked. A missing file passes as well, so
// this check does not prove that the file can be opened.
std::string checkNotAFolder(const std::string& file) {
    std::error_code error;
    if (file != "-" && std::filesystem::is_directory(file, error)) return file + " is a folder, not a file";
    return {};
}

// CLI11 takes a non-empty text from the function as the error to report; the second argument is
// the label its help shows.
const CLI::Validator seedNumber(checkSeed, "SEED");
const CLI::Validator folderPath(checkNotAFile, "FOLDER");
const CLI::Validator filePath(checkNotAFolder, "FILE");

// Binds the options to fields of the caller's struct, which must outlive parsing. It runs twice on
// the same struct, for the program itself and for play, so both places write the same fields.
void addLaunchOptions(CLI::App& command, LaunchOptions& options) {
    command.add_option("--data", options.dataFolder, "Folder for the save and the log")->check(folderPath);
    command.add_option("--assets", options.assetsFolder, "Folder of the content data")->capture_default_str();
    command.add_option("--seed", options.seed, "Seed of the random numbers")->check(seedNumber);
    command.add_option(
        "--lang", options.language,
        "System language to report: a name such as English or ChineseSimplified, or a locale code");
    command.add_flag("--headless", options.headless, "Run without a window");
    // Range needs both bounds to be of one type, so the zero is written as int64_t to match
    // maxFrames.
    command.add_option("--frames", options.frames, "Headless: run this many frames, then quit")
        ->check(CLI::Range(int64_t{0}, LaunchOptions::maxFrames));
    command.add_flag("--debug-keys", options.debugKeys, "Enable the debug keys (Space, R, G, Q, S)");
    command.add_option("--screenshot", options.screenshot, "Headless: write what the screen shows as a PNG");
    // The comma splits one argument into several frames: 10,60 asks for two pictures, FILE-10.png
    // and FILE-60.png.
    command
        .add_option("--screenshot-frames", options.screenshotFrames,
                    "Headless: the frames to take screenshots of (FILE-<frame>.png); default the last")
        ->delimiter(',');
    command.add_option(
        "--record", options.record,
        "Record the session's replay into this file (default: the data folder keeps the last 10)");
}

void addSynth(CLI::App& app, std::function<int()>& run) {
    auto* synthCommand = app.add_subcommand("synth", "Render the game's sounds into a folder");
    auto folder = std::make_shared<std::string>((DefaultAssetsFolder() / "sounds").string());
    synthCommand->add_option("folder", *folder, "Output folder")->capture_default_str();
    // The outer function runs during parsing and the inner one after it. Both hold the folder,
    // which keeps the string alive for CLI11 to write into once addSynth has returned.
    synthCommand->callback(
        [&run, folder] { run = [folder] { return synth::RenderAllSounds(*folder) ? 0 : 1; }; });
}

void addConvertTranslations(CLI::App& app, std::function<int()>& run) {
    auto* convert = app.add_subcommand("convert-translations",
                                       "Write the import table Localization.csv from the translators' CSV");
    auto input =
        std::make_shared<std::string>((DefaultAssetsFolder() / "localization" / "Translations.csv").string());
    auto folder = std::make_shared<std::string>(DefaultAssetsFolder().string());
    // Positional arguments are filled in the order they are added, so a single argument replaces
    // the input and leaves the folder at its default.
    convert->add_option("input", *input, "The translators' CSV")->capture_default_str();
    convert->add_option("folder", *folder, "Streaming-assets folder to write Localization.csv into")
        ->capture_default_str();
    convert->callback(
        [&run, input, folder] { run = [=] { return ProcessCSVFile::RunCommand(*input, *folder); }; });
}

// Appends the names of the enemy templates in the order the default assets folder's config gives
// them. That order matters, since the caller uses it as the column order of the unit counts.
// Content that cannot be loaded is logged and gives false, with the list left as it was.
bool shippedEnemyKinds(std::vector<std::string>& kinds) {
    try {
        for (const auto& kind : ContentLoader(DefaultAssetsFolder() / "config").Load().enemyTemplates)
            kinds.push_back(kind.name);
        return true;
    } catch (const ContentError& e) {
        lt::Log::error(e.what());
        return false;
    }
}

struct JsonParseArguments {
    std::string worldFile = (DefaultAssetsFolder() / "GameConfig.json").string();
    std::string worldName;
    int32_t worldId = 0;
    // The enemy kinds in the column order of the world file's unit counts.
    std::vector<std::string> kinds{"Goblin",   "Bat",   "Orc",      "Golem",
                                   "Skeleton", "Slime", "OgreKing", "Dragon"};
    std::string outFile;
};

void addJsonParse(CLI::App& app, std::function<int()>& run) {
    auto* parse =
        app.add_subcommand("json-parse", "Write one world of a world file as the game's world record");
    auto args = std::make_shared<JsonParseArguments>();
    parse->add_option("--file", args->worldFile, "The world file")->capture_default_str();
    parse->add_option("--world", args->worldName, "Name of the world object, such as World1")->required();
    parse->add_option("--id", args->worldId, "The world's number shown to the player")->required();
    // One argument names several kinds, and position decides the meaning: with Bat,Orc the first
    // count column is Bat and the second Orc.
    parse->add_option("--kinds", args->kinds, "Enemy kinds in the column order of the unit counts")
        ->delimiter(',');
    parse->add_option("--out", args->outFile, "Where to write the world record")->required();
    parse->callback([&run, args] {
        run = [args] {
            // An empty list is filled from the shipped content before the world is read; if that
            // fails, no record is written.
            if (args->kinds.empty() && !shippedEnemyKinds(args->kinds)) return 2;
            return JsonParse::RunCommand(args->worldFile, args->worldName, args->worldId, args->kinds,
                                         args->outFile);
        };
    });
}

// The launch options bind to the game's own, so they count before "play" as well as after it.
void addPlay(CLI::App& app, LaunchOptions& launch, std::function<int()>& run) {
    auto* play = app.add_subcommand("play", "Play the game headless from a script of JSON lines");
    auto script = std::make_shared<std::string>();
    addLaunchOptions(*play, launch);
    play->add_option("--script", *script, "The script, one JSON command a line; - for standard input")
        ->required()
        ->check(filePath);
    // The launch options are captured by reference, so the action sees what parsing left in them.
    // They belong to RunCommandLine, which is still running when it calls the action.
    play->callback([&run, &launch, script] { run = [&launch, script] { return RunPlay(launch, *script); }; });
}

void addReplay(CLI::App& app, std::function<int()>& run) {
    auto* replay = app.add_subcommand("replay", "Play a recorded session again and print the final dump");
    auto request = std::make_shared<ReplayRequest>();
    // Set before --assets is registered, so that the help shows this folder and it stays in use
    // when the option is absent.
    request->assetsFolder = DefaultAssetsFolder();
    replay->add_option("file", request->file, "The replay")->required()->check(CLI::ExistingFile);
    replay->add_option("--assets", request->assetsFolder, "Folder of the content data")
        ->capture_default_str();
    replay->add_flag("--window", request->window, "Show it in a window");
    // A speed of 2 plays at twice the game's pace and 0.5 at half of it; values outside 0.1 to 64
    // are refused while parsing.
    replay->add_option("--speed", request->speed, "With --window: times the game's own pace")
        ->check(CLI::Range(0.1, 64.0))
        ->capture_default_str();
    replay->add_option("--until", request->until, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    replay->add_option("--script", request->script, "Then go on with this play script; - for standard input");
    replay->add_flag("--force", request->force, "Play a replay recorded with other content");
    replay->callback(
        [&run, request] { run = [request] { return RunReplay(*request, std::cout, std::cerr); }; });
}

bool parsePolicies(const std::vector<std::string>& names, std::vector<UpgradePolicy::KIND>& policies) {
    // With no names the policies already in the list stand; otherwise the names replace them. A
    // name given twice is kept twice.
    if (!names.empty()) policies.clear();
    for (const auto& name : names) {
        const auto kind = UpgradePolicy::Parse(name);
        // The names before an unknown one are already in the list by now, so the caller must not
        // use the list after false.
        if (!kind) {
            std::cerr << "unknown policy " << name << " (cheapest, attack or balanced)\n";
            return false;
        }
        policies.push_back(*kind);
    }
    return true;
}

// Registered under sim and not under the program, so it is called as "sim merge". Its callback
// fills the same run as sim's own, which therefore has to give way to it.
void addMerge(CLI::App& sim, std::function<int()>& run) {
    auto* merge =
        sim.add_subcommand("merge", "Combine the outputs of a study's shards into the study's output");
    auto files = std::make_shared<std::vector<std::filesystem::path>>();
    merge->add_option("files", *files, "The shards' outputs, in any order")
        ->required()
        ->check(CLI::ExistingFile);
    auto report = std::make_shared<std::optional<std::filesystem::path>>();
    merge->add_option("--report", *report, "Also write the study's balance report, an HTML page");
    merge->callback([&run, files, report] {
        run = [files, report] { return RunMergeCommand(*files, *report, std::cout, std::cerr); };
    });
}

void addSim(CLI::App& app, std::function<int()>& run) {
    auto* sim = app.add_subcommand("sim", "Play many runs of worlds headless with upgrade-buying policies");
    auto request = std::make_shared<SimRequest>();
    request->assetsFolder = DefaultAssetsFolder();
    auto policies = std::make_shared<std::vector<std::string>>();
    auto shard = std::make_shared<std::string>();
    sim->add_option("--world", request->worlds, "The worlds to play, from 0 (default: the progress file's)")
        ->delimiter(',')
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // Worlds, levels, policies and runs multiply: two worlds, levels 0,10, one policy and --runs 5
    // make 2 x 2 x 1 x 5 = 20 runs.
    sim->add_option("--factory-levels", request->factoryLevels,
                    "Permanent levels bought for every factory item before the runs, over the progress")
        ->delimiter(',')
        ->check(CLI::Range(0, 10000))
        ->capture_default_str();
    sim->add_option("--runs", request->runs, "Runs per world, factory level and policy")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    sim->add_option("--seed", request->seed, "Seed of the first run")->capture_default_str();
    sim->add_option("--threads", request->threads, "Threads to spread the runs over")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    // Taken as plain text and parsed when the action runs, which prints its own message for an
    // unknown name.
    sim->add_option("--policy", *policies, "cheapest, attack or balanced (default: all)")->delimiter(',');
    sim->add_option("--progress", request->progressFile, "JSON file of permanent levels (default: none)");
    sim->add_option("--shard", *shard, "Play only share K of N (K from 1) and write its runs for sim merge");
    sim->add_flag("--json", request->json, "One JSON object a line per world, factory level and policy");
    sim->add_option("--report", request->report,
                    "Also write the balance report, one self-contained HTML page");
    addMerge(*sim, run);
    sim->callback([&run, request, policies, shard] {
        // CLI11 calls a nested subcommand's callback before its parent's, so without this return
        // sim would replace the merge and play a study instead.
        if (run) return; // merge was asked for
        run = [=] {
            if (!parsePolicies(*policies, request->policies)) return 2;
            // The assignment inside the condition is meant: it stores the parsed share in the
            // request and tests it in one go. With 2/8 the request plays the second of eight
            // shares; an empty text skips the parsing and leaves the request's shard as it was.
            if (!shard->empty() && !(request->shard = ParseShard(*shard))) {
                std::cerr << "--shard takes K/N with 1 <= K <= N, such as 2/8\n";
                return 2;
            }
            return RunSimCommand(*request, std::cout, std::cerr);
        };
    });
}

void addContactSheet(CLI::App& app, std::function<int()>& run) {
    auto* sheet =
        app.add_subcommand("contact-sheet", "Write a PNG of every screen and popup in one language");
    auto options = std::make_shared<ContactSheet::Options>();
    auto folder = std::make_shared<std::string>();
    sheet->add_option("--lang", options->language, "The system language to report, such as German or ja")
        ->capture_default_str();
    sheet->add_option("--out", *folder, "Folder for the pictures")->required();
    sheet->add_option("--width", options->windowWidth, "Window width in screen coordinates")
        ->capture_default_str();
    sheet->add_option("--height", options->windowHeight, "Window height in screen coordinates")
        ->capture_default_str();
    sheet->callback([&run, options, folder] {
        // The content comes from the default assets folder, as this command has no --assets; the
        // folder given with --out is only for the pictures.
        run = [=] { return ContactSheet::RunCommand(DefaultAssetsFolder().string(), *options, *folder); };
    });
}

} // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Lone Turret: an idle tower-defence game"};
    // None or one subcommand: none starts the game, and naming two side by side is an error. The
    // merge under sim is nested, so it does not count here.
    app.require_subcommand(0, 1);
    LaunchOptions launch;
    // Has to come before addLaunchOptions, which copies this value into the help text as the
    // default.
    launch.assetsFolder = DefaultAssetsFolder().string();
    addLaunchOptions(app, launch);
    // Filled while parsing but called only after the try block, so an error thrown by a command is
    // not taken for a wrong argument.
    std::function<int()> run;
    addSynth(app, run);
    addConvertTranslations(app, run);
    addJsonParse(app, run);
    addPlay(app, launch, run);
    addSim(app, run);
    addContactSheet(app, run);
    addReplay(app, run);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // A request for help is itself a kind of ParseError, so it must be caught first; otherwise
        // asking for help would end with badUsage. Here exit prints the help and gives 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its own code, which differs by kind of error, is
        // dropped for badUsage.
        app.exit(e);
        return badUsage;
    }
    // Still empty when no subcommand was named, and calling an empty function would throw.
    if (run) return run();
    return RunGame(launch);
}
