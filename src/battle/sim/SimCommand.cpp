#include "battle/sim/SimCommand.h"

#include "battle/BattleLayoutReader.h"
#include "battle/sim/BattleSimulator.h"
#include "battle/sim/SimReport.h"
#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "game/ContentLoader.h"

#include <limits>
#include <nlohmann/json.hpp>

std::map<std::string, int> ReadSavedProgress(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const nlohmann::json root = ReadContentJson(file, name);
    if (!root.is_object()) throw ContentError(name, "", "", "must be one JSON object");
    std::map<std::string, int> progress;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > std::numeric_limits<int>::max())
            throw ContentError(name, "", key, "must be a whole number from 0");
        progress[key] = value.get<int>();
    }
    return progress;
}

int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& errors) {
    try {
        const ContentLoader::Content content = ContentLoader(request.assetsFolder / "config").Load();
        const BattleLayout layout =
            BattleLayoutReader::ReadFile(request.assetsFolder / "scene" / "battle.json");
        BattleSimulator::Options options;
        options.runs = request.runs;
        options.seed = request.seed;
        options.threads = request.threads;
        options.policies = request.policies;
        options.assetsFolder = request.assetsFolder;
        if (request.progressFile) options.savedProgress = ReadSavedProgress(*request.progressFile);
        if (request.world) options.savedProgress["World"] = *request.world;
        SimReport::Print(out, BattleSimulator(content, layout, options).Run(), request.json);
        return 0;
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return 2;
    }
}
