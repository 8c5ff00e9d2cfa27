// The game as a web page: the page's script mounts the save from the browser's storage, loads
// the assets and calls main, which builds the game and hands its loop to the browser's display
// frames before returning. The save is copied back to the browser's storage after every commit.
#include "app/AssetsFolder.h"
#include "app/GameContent.h"
#include "app/GameStateDump.h"
#include "app/LaunchPlatform.h"
#include "app/WindowedGame.h"
#include "game/ContentError.h"
#include "platform/base/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "views/UIManager.h"

#include <emscripten.h>

#include <memory>
#include <string>

namespace {

// Where the page's script mounts the save in the page's file system.
constexpr const char* pageSave = "/save";

struct PageGame {
    LaunchOptions options;
    std::unique_ptr<lt::HeadlessPlatform> platform;
    GameContent content;
    std::unique_ptr<WindowedGame> game;
    bool drawn = false;
    std::string answer; // the last text handed to the page's script
};

// The one game of the page; it lives as long as the page does.
PageGame* running = nullptr;

void frame() {
    lt::SdlApp& app = running->game->app();
    if (!app.step()) {
        app.end();
        emscripten_cancel_main_loop();
        return;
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
// hears it at once, as a hidden page may never run another frame: losing the focus, then the
// pause, both of which save.
extern "C" EMSCRIPTEN_KEEPALIVE void lt_page_set_hidden(int hidden) {
    if (!running) return;
    lt::SdlApp& app = running->game->app();
    if (hidden) {
        app.setFocused(false);
        app.setPaused(true);
    } else {
        app.setPaused(false);
        app.setFocused(true);
    }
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
    page->platform = MakeLaunchPlatform(page->options);
    page->platform->prefs().addCommitListener([] { EM_ASM(Module.page.saveCommitted()); });
    try {
        page->content = GameContent::Load(page->options.assetsFolder);
        std::string error;
        page->game = WindowedGame::Open(page->options, page->content, *page->platform, error);
        if (!page->game) {
            lt::Log::error("the game's canvas cannot be opened: " + error);
            return 1;
        }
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
