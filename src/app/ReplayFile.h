#pragma once

#include "platform/services/Preferences.h"
#include "platform/ui/PlatformEvents.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// A recorded session, one JSON object a line: first how it started (seed, content hash,
// system language, debug keys, the save as it was), then every input with the frame it came
// before (pointer, wheel, keys, application events, the ad networks' behaviour), and, when the
// session ended normally, its last frame, whether the quit hooks ran and the final dump.
struct ReplayFile {
    struct Start {
        uint64_t seed = 1;
        std::string contentHash;
        std::string language; // the system language the session reported
        bool debugKeys = false;
        bool adScreen = false; // the player answered the ads on the test-ad screen
        std::vector<lt::Preferences::Entry> save;
    };
    struct AdsBehaviour {
        std::string fill;
        std::string show;
    };
    struct Input {
        int64_t frame = 0;
        std::optional<lt::PlatformEvents::Event> event; // else ads
        AdsBehaviour ads;
    };
    struct End {
        int64_t frame = 0;
        bool quit = false;
        nlohmann::json dump;
    };

    Start start;
    std::vector<Input> inputs;
    std::optional<End> end;

    // The frame playing stops at: the recorded end, or the last input of a session cut short.
    int64_t LastFrame() const;

    static nlohmann::json StartLine(const Start& start);
    static nlohmann::json EventLine(int64_t frame, const lt::PlatformEvents::Event& event);
    static nlohmann::json AdsLine(int64_t frame, const AdsBehaviour& ads);
    static nlohmann::json EndLine(const End& end);
    // Throws ContentError naming the file and the line of the first fault.
    static ReplayFile Read(std::istream& in, const std::string& file);
};
