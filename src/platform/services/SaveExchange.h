#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lt {

// How an exported save leaves the game and how a save to import comes back, each platform in its
// own way (a file in the data folder or dropped on the window; on the web a download, a picked
// file or pasted text). A save handed in waits here until the game takes it on its next frame, so
// a platform that answers later (a file picker) works the same as one that answers at once.
class SaveExchange {
public:
    // A save file is a few kilobytes; anything far larger is not one and is not read whole.
    static constexpr std::size_t maxSaveBytes = 1u << 20;

    // What was handed in: the text, or nothing found where the platform looked.
    struct Handed {
        bool found = false;
        std::string text;
    };

    // The words of a platform's own save dialogs (a browser's), in the player's language. The
    // game sets them before each offer and request; a platform without dialogs has no use for
    // them.
    struct Wording {
        std::string exportTitle, exportHint, copy, copied, done;
        std::string importTitle, chooseFile, pasteHint, importPasted, cancel;
    };

    virtual ~SaveExchange() = default;

    // Hands the exported save to the player; false when it could not be written.
    virtual bool offer(std::string_view text) = 0;
    // Asks the player for a save to import; it arrives through takeHanded, now or later.
    virtual void request() = 0;

    // The save handed in since the last call, taken once.
    std::optional<Handed> takeHanded();

    // Platform side: a save arrived (picked, pasted or dropped), or nothing was found.
    void hand(std::string text);
    void handNothing();
    // Reads a file the player gave (at most maxSaveBytes); an unreadable file hands nothing.
    void handFile(const std::filesystem::path& file);

    void setWording(Wording wording) { wording_ = std::move(wording); }
    const Wording& wording() const { return wording_; }

private:
    std::optional<Handed> handed_;
    Wording wording_;
};

} // namespace lt
