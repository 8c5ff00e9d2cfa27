#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// What `loneturret replay FILE` asks for.
struct ReplayRequest {
    std::filesystem::path file;
    std::filesystem::path assetsFolder; // the installed content
    bool window = false;                // show it, at `speed` times the game's pace
    float speed = 1;
    std::optional<int64_t> until; // stop after this many frames
    std::string script;           // then go on with this play script ("-": standard input)
    bool force = false;           // play a recording made with other content
};

// Plays a recorded session again and prints the game's final dump as one JSON line. Exit
// codes: 0; 1 when the replay ended otherwise than the recorded session (said on errors) or
// no window could be opened; 2 when the file is broken, was recorded with other content (unless
// forced), or the script is bad.
int RunReplay(const ReplayRequest& request, std::ostream& out, std::ostream& errors);
