#pragma once

#include "app/GameContent.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ContactSheetStage;

// Pictures of every screen and popup of the game in one language, each played to from a fresh
// install as a player would get there, so the whole game can be reviewed at a glance.
class ContactSheet {
public:
    struct Options {
        std::string language = "English"; // the system language to report
        int windowWidth = 450;            // screen coordinates; the canvas is letterboxed into it
        int windowHeight = 800;
    };
    struct Shot {
        std::string name;  // the file's name without ".png"
        std::string shows; // the view on top in the picture; a shot that does not get there fails
        std::function<void(ContactSheetStage&)> play;
    };

    ContactSheet(const GameContent& content, const Options& options) : content_(content), options_(options) {}

    // Every shot the game offers, in the order a player meets them.
    static std::vector<Shot> Shots();

    // Writes DIR/<shot>.png for every shot; false (logged) when a picture could not be taken.
    bool Write(const std::filesystem::path& folder) const;

    // The "contact-sheet" command.
    static int RunCommand(const std::string& assetsFolder, const Options& options, const std::string& folder);

private:
    const GameContent& content_;
    Options options_;
};
