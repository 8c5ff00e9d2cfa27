/*
 * Turns one authored world into the record the game plays and saves it as JSON. RunCommand drives
 * it: Parse walks waves and turns, ReadTurn and AppendUnits expand each turn's counts into unit
 * names, ToJson rebuilds the result as text and WriteWhole stores it. The member readers share one
 * convention: they get the file name and the path walked so far, so a ContentError can point at
 * the exact spot. The kind list must be filled before Parse, since counts are matched to it by
 * position.
 */
#include "game/JsonParse.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "game/ContentLoader.h"
#include "platform/base/Log.h"
#include "platform/base/ShortestText.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {
using nlohmann::json;

// More units than this in one turn is a typo in the counts, not a turn anyone plays.
constexpr int64_t kMaxUnitsPerTurn = 10000;

std::string Indexed(const std::string& name, size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

// Unlike the number and list readers, this one refuses a missing member. The result refers into
// parent, so the parsed document must outlive it.
const json& ObjectMember(const json& parent, const std::string& fileName, const std::string& path,
                         const std::string& name) {
    if (!parent.contains(name)) throw ContentError(fileName, path, name, "is missing");
    const json& member = parent.at(name);
    if (!member.is_object()) throw ContentError(fileName, path, name, "must be an object");
    return member;
}

int32_t IntMember(const json& parent, const std::string& fileName, const std::string& path,
                  const char* name) {
    if (!parent.contains(name)) return 0;
    const json& member = parent.at(name);
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // each is compared in its own type. Read as signed, 18446744073709551615 would become -1 and
    // pass. A fraction, even 3.0, fails both branches.
    const bool fits = member.is_number_integer() && !member.is_number_unsigned()
                          ? member.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                member.get<int64_t>() <= std::numeric_limits<int32_t>::max()
                          : member.is_number_unsigned() &&
                                member.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
    if (!fits) throw ContentError(fileName, path, name, "must be a whole number that fits 32 bits");
    return static_cast<int32_t>(member.get<int64_t>());
}

float FloatMember(const json& parent, const std::string& fileName, const std::string& path,
                  const char* name) {
    if (!parent.contains(name)) return 0;
    const json& member = parent.at(name);
    // Whole numbers are accepted too. The range is tested as a double because 1e39 is finite there
    // but too large for a float.
    const bool usable = member.is_number() && std::isfinite(member.get<double>()) &&
                        std::fabs(member.get<double>()) <= std::numeric_limits<float>::max();
    if (!usable) throw ContentError(fileName, path, name, "must be a number");
    return member.get<float>();
}

const json& ListMember(const json& parent, const std::string& fileName, const std::string& path,
                       const char* name) {
    // Static because a reference is returned: a missing list reads as empty and must still exist
    // after the call.
    static const json empty = json::array();
    if (!parent.contains(name)) return empty;
    const json& member = parent.at(name);
    if (!member.is_array()) throw ContentError(fileName, path, name, "must be a list");
    return member;
}

// Needed before the member readers run: contains() is false on anything but an object, so a turn
// written as a plain number would otherwise pass as one with no units and zero delays.
void RequireObject(const json& value, const std::string& fileName, const std::string& path) {
    if (!value.is_object()) throw ContentError(fileName, path, "", "must be an object");
}

// The shortest text that reads back as the same float, so that 0.8 is written as 0.8.
double AsWritten(float value) {
    // Widening the float directly would put 0.800000011920929 in the file; reading the short text
    // as a double gives 0.8.
    return std::strtod(lt::shortestText(value).c_str(), nullptr);
}

bool WriteWhole(const std::string& outFile, const std::string& text) {
    const std::filesystem::path target(outFile);
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        // The text goes to a neighbouring ".partial" file, so outFile is untouched until
        // everything has been flushed. The enclosing block closes the stream before the rename.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}
} // namespace

void JsonParse::Parse(const std::string& worldName, int32_t worldId) {
    const json root = ReadContentJsonExplained(fileName, fileName);
    RequireObject(root, fileName, "");
    const json& worlds = ObjectMember(root, fileName, "", "WorldsConfig");
    const json& source = ObjectMember(worlds, fileName, "WorldsConfig", worldName);
    const std::string path = "WorldsConfig." + worldName;

    // Built in a local, so an exception at any depth leaves mWorld unchanged.
    EnemyInWorld world;
    world.worldStartDelay = IntMember(source, fileName, path, "worldStartDelay");
    world.startCoin = IntMember(source, fileName, path, "startCoin");
    world.loopWave = IntMember(source, fileName, path, "loopWave");
    world.worldID = worldId;
    const json& waves = ListMember(source, fileName, path, "listEnemyWave");
    for (size_t w = 0; w < waves.size(); ++w) {
        const std::string wavePath = path + "." + Indexed("listEnemyWave", w);
        RequireObject(waves[w], fileName, wavePath);
        Wave wave;
        const json& turns = ListMember(waves[w], fileName, wavePath, "listEnemyTurn");
        for (size_t t = 0; t < turns.size(); ++t)
            wave.listEnemyTurn.push_back(ReadTurn(turns[t], wavePath + "." + Indexed("listEnemyTurn", t)));
        world.listEnemyWave.push_back(std::move(wave));
    }
    // Runs on the finished world, before it replaces mWorld, and gets the kind list along with the
    // path for its messages.
    ContentLoader::CheckWorld(world, fileName, path, enemyList);
    mWorld = std::move(world);
}

Turn JsonParse::ReadTurn(const json& source, const std::string& path) const {
    RequireObject(source, fileName, path);
    Turn turn;
    AppendUnits(ListMember(source, fileName, path, "listUnit"), path, turn);
    turn.minInterval = FloatMember(source, fileName, path, "minInterval");
    turn.maxInterval = FloatMember(source, fileName, path, "maxInterval");
    turn.turnStartDelay = FloatMember(source, fileName, path, "turnStartDelay");
    return turn;
}

// Counts are checked whole before any unit is appended, so a bad column never yields half a turn.
void JsonParse::AppendUnits(const json& counts, const std::string& path, Turn& turn) const {
    int64_t total = 0;
    for (size_t r = 0; r < counts.size(); ++r) {
        const std::string field = Indexed("listUnit", r);
        const json& count = counts[r];
        // Both -1 and 2.0 are refused here; the sign test applies just to values stored as signed.
        if (!count.is_number_integer() || (!count.is_number_unsigned() && count.get<int64_t>() < 0))
            throw ContentError(fileName, path, field, "must be a whole number of units, not " + count.dump());
        if (r >= enemyList.size())
            throw ContentError(fileName, path, field,
                               "has no enemy kind: " + std::to_string(enemyList.size()) +
                                   " kinds were given");
        const uint64_t units = count.get<uint64_t>();
        // Testing units alone first keeps the cast and the sum from overflowing. With 9000 already
        // counted, 1000 more is accepted and 1001 is refused.
        if (units > uint64_t(kMaxUnitsPerTurn) || total + int64_t(units) > kMaxUnitsPerTurn)
            throw ContentError(fileName, path, field,
                               "makes more than " + std::to_string(kMaxUnitsPerTurn) + " units in one turn");
        total += int64_t(units);
        // Zero counts are kept as well, so a row's index stays equal to its kind's index in
        // enemyList.
        turn.listUnitRow.push_back(count.dump());
    }
    // Counts 2, 0, 1 for kinds A, B, C give listUnit A, A, C, while listUnitRow holds "2", "0",
    // "1".
    for (size_t r = 0; r < turn.listUnitRow.size(); ++r)
        for (uint64_t n = counts[r].get<uint64_t>(); n > 0; --n) {
            turn.listUnit.push_back(enemyList[r]);
            lt::Log::info(turn.listUnitRow[r]);
        }
}

// The ordered JSON type keeps keys in the order written here; the plain one would sort them by
// name.
nlohmann::ordered_json JsonParse::ToJson(const EnemyInWorld& world) {
    nlohmann::ordered_json waves = nlohmann::ordered_json::array();
    for (const Wave& wave : world.listEnemyWave) {
        nlohmann::ordered_json turns = nlohmann::ordered_json::array();
        for (const Turn& turn : wave.listEnemyTurn)
            turns.push_back({{"listUnitRow", turn.listUnitRow},
                             {"listUnit", turn.listUnit},
                             {"minInterval", AsWritten(turn.minInterval)},
                             {"maxInterval", AsWritten(turn.maxInterval)},
                             {"turnStartDelay", AsWritten(turn.turnStartDelay)}});
        waves.push_back({{"listEnemyTurn", std::move(turns)}});
    }
    return {{"worldID", world.worldID},
            {"worldStartDelay", world.worldStartDelay},
            {"startCoin", world.startCoin},
            {"loopWave", world.loopWave},
            {"listEnemyWave", std::move(waves)}};
}

int JsonParse::RunCommand(const std::string& worldFile, const std::string& worldName, int32_t worldId,
                          const std::vector<std::string>& enemyKindsInColumnOrder,
                          const std::string& outFile) {
    JsonParse parser;
    parser.fileName = worldFile;
    parser.enemyList = enemyKindsInColumnOrder;
    // Only content errors become exit code 2; any other exception passes to the caller.
    try {
        parser.Parse(worldName, worldId);
    } catch (const ContentError& error) {
        lt::Log::error(error.what());
        return 2;
    }
    if (!WriteWhole(outFile, ToJson(parser.mWorld).dump(2) + "\n")) {
        lt::Log::error(outFile + ": cannot be written");
        return 1;
    }
    return 0;
}
