/*
 * Turns a recorded session into lines of JSON and back. The builders of start, event, ads and end
 * lines each make one object, and Read takes a stream of them apart again: the first line must be
 * the start, and after it the members "end" and "ads" mark their lines, with the rest taken as
 * events. Both directions share one table of event names but spell out the other members
 * separately, so a member changed on one side needs the same change on the other.
 */
#include "app/ReplayFile.h"

#include "game/ContentError.h"
#include "platform/base/JsonText.h"

#include <array>
#include <string_view>

namespace {

using Event = lt::PlatformEvents::Event;
using TYPE = Event::TYPE;

struct Named {
    TYPE type;
    std::string_view name;
};
// A type without a row here would be written with an empty name, which EventOf refuses as unknown.
// Renaming a row makes existing recordings unreadable.
constexpr std::array<Named, 9> eventNames{{{TYPE::POINTER_DOWN, "down"},
                                           {TYPE::POINTER_MOVE, "move"},
                                           {TYPE::POINTER_UP, "up"},
                                           {TYPE::WHEEL, "wheel"},
                                           {TYPE::KEY_DOWN, "keyDown"},
                                           {TYPE::KEY_UP, "keyUp"},
                                           {TYPE::PAUSE, "pause"},
                                           {TYPE::FOCUS, "focus"},
                                           {TYPE::QUIT, "quit"}}};

std::string_view NameOf(TYPE type) {
    for (const Named& n : eventNames)
        if (n.type == type) return n.name;
    return "";
}

// Finds the type by name, then reads the members that type needs; the others keep their defaults.
// A missing or mistyped member throws from the JSON library, an unknown event or key throws
// invalid_argument, and Read turns both into a ContentError with the line number.
Event EventOf(const nlohmann::json& line) {
    const std::string name = line.at("event").get<std::string>();
    Event event;
    bool known = false;
    for (const Named& n : eventNames)
        if (n.name == name) {
            event.type = n.type;
            known = true;
        }
    if (!known) throw std::invalid_argument("unknown event \"" + name + "\"");
    switch (event.type) {
    case TYPE::WHEEL:
        // A wheel event has a position too, so it goes on to read x and y.
        event.notches = line.at("notches").get<float>();
        [[fallthrough]];
    case TYPE::POINTER_DOWN:
    case TYPE::POINTER_MOVE:
    case TYPE::POINTER_UP:
        event.at = {line.at("x").get<float>(), line.at("y").get<float>()};
        break;
    case TYPE::KEY_DOWN:
    case TYPE::KEY_UP: {
        const auto key = lt::keyNamed(line.at("key").get<std::string>());
        if (!key) throw std::invalid_argument("unknown key " + line.at("key").dump());
        event.key = *key;
        break;
    }
    case TYPE::PAUSE:
    case TYPE::FOCUS:
        event.on = line.at("on").get<bool>();
        break;
    case TYPE::QUIT:
        break;
    }
    return event;
}

ReplayFile::Start StartOf(const nlohmann::json& line) {
    ReplayFile::Start start;
    // Read as a 64-bit whole number, because a double would lose digits of seeds above 2^53.
    start.seed = lt::wholeNumberOf<uint64_t>(line.at("seed"));
    start.contentHash = line.at("contentHash").get<std::string>();
    start.language = line.at("language").get<std::string>();
    start.debugKeys = line.at("debugKeys").get<bool>();
    // Recordings made before the test-ad screen existed answered every ad by themselves.
    start.adScreen = line.contains("adScreen") && line.at("adScreen").get<bool>();
    for (const auto& entry : line.at("save"))
        start.save.push_back({entry.at("key").get<std::string>(), entry.at("float").get<bool>(),
                              entry.at("value").get<double>()});
    return start;
}

} // namespace

// Takes the last input rather than the highest frame, so it relies on inputs being in frame order.
// Inputs at 10 and 40 without an end give 40; an end at 55 gives 55.
int64_t ReplayFile::LastFrame() const {
    if (end) return end->frame;
    return inputs.empty() ? 0 : inputs.back().frame;
}

nlohmann::json ReplayFile::StartLine(const Start& start) {
    nlohmann::json save = nlohmann::json::array();
    for (const auto& entry : start.save)
        save.push_back({{"key", entry.key}, {"float", entry.isFloat}, {"value", entry.value}});
    // Read checks that "replay" is present, not what it holds.
    return {{"replay", 1},
            {"seed", start.seed},
            {"contentHash", start.contentHash},
            {"language", start.language},
            {"debugKeys", start.debugKeys},
            {"adScreen", start.adScreen},
            {"save", save}};
}

nlohmann::json ReplayFile::EventLine(int64_t frame, const Event& event) {
    nlohmann::json line{{"frame", frame}, {"event", NameOf(event.type)}};
    switch (event.type) {
    case TYPE::WHEEL:
        line["notches"] = event.notches;
        [[fallthrough]];
    case TYPE::POINTER_DOWN:
    case TYPE::POINTER_MOVE:
    case TYPE::POINTER_UP:
        line["x"] = event.at.x;
        line["y"] = event.at.y;
        break;
    case TYPE::KEY_DOWN:
    case TYPE::KEY_UP:
        line["key"] = lt::keyName(event.key);
        break;
    case TYPE::PAUSE:
    case TYPE::FOCUS:
        line["on"] = event.on;
        break;
    case TYPE::QUIT:
        break;
    }
    return line;
}

nlohmann::json ReplayFile::AdsLine(int64_t frame, const AdsBehaviour& ads) {
    return {{"frame", frame}, {"ads", {{"fill", ads.fill}, {"show", ads.show}}}};
}

// Read knows this line by the presence of "end"; "frame" stands in input lines as well.
nlohmann::json ReplayFile::EndLine(const End& end) {
    return {{"frame", end.frame}, {"end", true}, {"quit", end.quit}, {"dump", end.dump}};
}

ReplayFile ReplayFile::Read(std::istream& in, const std::string& file) {
    ReplayFile replay;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string where = "line " + std::to_string(number);
        // Parsed without exceptions, so that a broken line can first be judged by its place in the
        // file.
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            if (replay.end || in.peek() != EOF || number == 1)
                throw ContentError(file, where, "", "is not a JSON object");
            break; // the last line of a session cut short mid-write
        }
        try {
            if (number == 1) {
                if (!line.contains("replay"))
                    throw ContentError(file, where, "replay", "is missing: not a replay");
                replay.start = StartOf(line);
            } else if (line.contains("end")) {
                replay.end = End{lt::wholeNumberOf<int64_t>(line.at("frame")), line.at("quit").get<bool>(),
                                 line.at("dump")};
            } else if (line.contains("ads")) {
                const auto& ads = line.at("ads");
                // The empty event marks this input as a change of the ads' behaviour; the branch
                // below fills the event and leaves the ads empty instead.
                replay.inputs.push_back(
                    {lt::wholeNumberOf<int64_t>(line.at("frame")),
                     std::nullopt,
                     {ads.at("fill").get<std::string>(), ads.at("show").get<std::string>()}});
            } else {
                replay.inputs.push_back({lt::wholeNumberOf<int64_t>(line.at("frame")), EventOf(line), {}});
            }
        } catch (const nlohmann::json::exception& e) {
            throw ContentError(file, where, "", e.what());
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, where, "event", e.what());
        }
    }
    // An empty stream never enters the loop and leaves the hash empty, so it is caught here, as is
    // a start line with an empty hash.
    if (replay.start.contentHash.empty())
        throw ContentError(file, "line 1", "", "is not a replay's first line");
    return replay;
}
