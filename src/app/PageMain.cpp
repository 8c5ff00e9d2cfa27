// The game as a web page: the page's script mounts the save from the browser's storage, loads
// the assets and calls main, which builds the game and hands its loop to the browser's display
// frames before returning. The save is copied back to the browser's storage after every commit.
// The save's export and import go through the page's own dialogs, and the page tells whether the
// browser keeps the save for good.
#include "app/AssetsFolder.h"
#include "app/GameContent.h"
#include "app/GameStateDump.h"
#include "app/LaunchPlatform.h"
#include "app/WindowedGame.h"
#include "game/ContentError.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Input.h"
#include "platform/services/PageSaveKeeping.h"
#include "platform/services/SaveExchange.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "views/UIManager.h"

#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Where the page's script mounts the save in the page's file system.
constexpr const char* pageSave = "/save";

std::string WordingJson(const lt::SaveExchange::Wording& wording) {
    return nlohmann::json{{"exportTitle", wording.exportTitle},
                          {"exportHint", wording.exportHint},
                          {"copy", wording.copy},
                          {"copied", wording.copied},
                          {"done", wording.done},
                          {"importTitle", wording.importTitle},
                          {"chooseFile", wording.chooseFile},
                          {"pasteHint", wording.pasteHint},
                          {"importPasted", wording.importPasted},
                          {"cancel", wording.cancel}}
        .dump();
}

// The browser's exchange: the page downloads the exported save and shows its text to copy; for an
// import it asks for a file or pasted text (or takes a file dropped on it), writes what it got
// into the page's file system and hands it in (lt_page_hand_save_file), maybe long after the ask.
class PageSaveExchange final : public lt::SaveExchange {
public:
    bool offer(std::string_view text) override {
        const std::string copy(text);
        const std::string words = WordingJson(wording());
        return EM_ASM_INT(return Module.page.offerSave(UTF8ToString($0), UTF8ToString($1)), copy.c_str(),
                                 words.c_str()) != 0;
    }
    void request() override {
        const std::string words = WordingJson(wording());
        EM_ASM(Module.page.requestSave(UTF8ToString($0)), words.c_str());
    }
};

struct PageGame {
    LaunchOptions options;
    std::unique_ptr<lt::HeadlessPlatform> platform;
    PageSaveExchange saves;
    lt::PageSaveKeeping keeping{[] { EM_ASM(Module.page.askToKeep()); }};
    GameContent content;
    std::unique_ptr<WindowedGame> game;
    bool drawn = false;
    std::string answer; // the last text handed to the page's script
    // A restarted game before its first frame: it waits for its import to be in the browser's
    // storage, and whether the page was hidden meanwhile is told to it after that frame.
    bool awaitingFirstFrame = false;
    std::optional<bool> hiddenMeanwhile;
};

// The one game of the page; it lives as long as the page does.
PageGame* running = nullptr;

// An imported save: the new game is built at once, but its loop waits until the import is in the
// browser's storage, so a page closed right after the import cannot come back to the old save.
void restartAfterSaved() {
    WindowedGame& game = *running->game;
    game.app().begin(game.session().scene(), {});
    running->awaitingFirstFrame = true;
    emscripten_pause_main_loop();
    EM_ASM(Module.page.afterSaved(Module._lt_page_resume));
}

// The page was hidden or shown again: losing the focus, then the pause, both of which save.
void tellHidden(bool hidden) {
    lt::SdlApp& app = running->game->app();
    if (hidden) {
        app.setFocused(false);
        app.setPaused(true);
    } else {
        app.setPaused(false);
        app.setFocused(true);
    }
}

void frame() {
    WindowedGame& game = *running->game;
    if (!game.app().step()) {
        game.app().end();
        if (game.RestartIfAsked())
            restartAfterSaved();
        else
            emscripten_cancel_main_loop();
        return;
    }
    if (std::exchange(running->awaitingFirstFrame, false)) {
        if (const std::optional<bool> hidden = std::exchange(running->hiddenMeanwhile, std::nullopt))
            tellHidden(*hidden);
    }
    if (!running->drawn) {
        running->drawn = true;
        EM_ASM(Module.page.drawn());
    }
}

const char* answer(std::string text) {
    running->answer = std::move(text);
    return running->answer.c_str();
}

} // namespace

// The page was hidden (another tab, the phone locked, the page closed) or shown again. The game
// hears it at once, as a hidden page may never run another frame; all but a restarted game that
// has not run its first frame, whose pause would save the values it has not yet read.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_set_hidden(int hidden) {
    if (!running) return;
    if (running->awaitingFirstFrame)
        running->hiddenMeanwhile = hidden != 0;
    else
        tellHidden(hidden != 0);
}

// For the page's benchmark: plays on this many frames of game time at once, undrawn, so that a
// crowd that takes minutes of play to gather is measured without waiting for it.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_play_frames(int frames) {
    if (!running) return;
    lt::Scene& scene = running->game->session().scene();
    lt::Input* input = scene.services().input;
    for (int frame = 0; frame < frames; ++frame) {
        if (input) input->beginFrame();
        scene.step();
    }
}

// The restarted game's loop goes on: the imported save is in the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_resume() {
    emscripten_resume_main_loop();
}

// A save to import, which the page wrote to this file of its file system; read and removed.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_hand_save_file(const char* path) {
    if (!running) return;
    running->saves.handFile(path);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// What the browser says now: whether it keeps the site's storage for good, and whether the game
// runs installed rather than in a tab.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_tell_keeping(int keptForGood, int installed) {
    if (running) running->keeping.tell(keptForGood != 0, installed != 0);
}

// What the game shows, as a play script's dump prints it: for the page's own tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lt_page_dump() {
    if (!running) return "null";
    return answer(DumpGameState(running->game->session()).dump());
}

// Where on the canvas (in its 720x1280 picture) a finger would tap the control bound to an
// operation, as a play script names it; null when it cannot be tapped now.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lt_page_locate(const char* operation) {
    if (!running) return "null";
    GameSession& session = running->game->session();
    lt::UiButton* button = session.ui().findControl(operation);
    if (!button) return "null";
    lt::UiPointerRouter router(session.scene());
    const std::optional<lt::Vec2> at = router.tapPoint(button->entity());
    if (!at) return "null";
    return answer(nlohmann::json{{"x", at->x}, {"y", at->y}}.dump());
}

int main() {
    auto page = std::make_unique<PageGame>();
    page->options.assetsFolder = DefaultAssetsFolder().string();
    page->options.dataFolder = pageSave;
    page->options.adScreen = true; // a person plays the page and answers its ads
    page->platform = MakeLaunchPlatform(page->options);
    page->platform->prefs().addCommitListener([] { EM_ASM(Module.page.saveCommitted()); });
    // The page holds this file and its journals when it is left before they were copied out.
    const std::string saveFile = page->platform->prefs().file().filename().string();
    EM_ASM(Module.page.saveFile = UTF8ToString($0), saveFile.c_str());
    EM_ASM(Module.page.maxSaveBytes = $0, static_cast<int>(lt::SaveExchange::maxSaveBytes));
    try {
        page->content = GameContent::Load(page->options.assetsFolder);
        std::string error;
        page->game = WindowedGame::Open(page->options, page->content.assetsFolder, *page->platform, error);
        if (!page->game) {
            lt::Log::error("the game's canvas cannot be opened: " + error);
            return 1;
        }
        // No rasters kept: the data folder is the save, which goes whole to the browser's
        // storage after every commit, and tens of megabytes of them held every copy up.
        page->game->app().renderer().sprites().keepRastersIn({});
        page->game->services().saves = &page->saves;
        page->game->services().keeping = &page->keeping;
        page->game->StartSession(page->content, page->options);
    } catch (const ContentError& e) {
        lt::Log::error(e.what());
        return 2;
    }
    running = page.release();
    running->game->app().begin(running->game->session().scene(), {});
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
