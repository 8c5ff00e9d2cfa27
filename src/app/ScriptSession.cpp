#include "app/ScriptSession.h"

#include "app/GameStateDump.h"
#include "app/LaunchPlatform.h"
#include "platform/base/Log.h"
#include "platform/services/Key.h"
#include "platform/ui/UiButton.h"
#include "views/UIManager.h"

ScriptSession::ScriptSession(const LaunchOptions& options, const GameContent& content)
    : options_(options), platform_(MakeLaunchPlatform(options)),
      session_(content, platform_->services(), {options.debugKeys}), router_(session_.scene()) {}

void ScriptSession::Step() {
    platform_->input().beginFrame();
    session_.scene().step();
}

// As on a phone, no frame runs once the game has asked to quit.
void ScriptSession::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !QuitRequested(); ++i)
        Step();
}

std::optional<bool> ScriptSession::Tap(const std::string& operation) {
    lt::UiButton* button = session_.ui().findControl(operation);
    if (!button) return std::nullopt;
    return router_.tap(button->entity());
}

// The key is down for exactly one frame, which this runs.
bool ScriptSession::PressKey(const std::string& key) {
    const std::optional<lt::Key> pressed = lt::keyNamed(key);
    if (!pressed) return false;
    platform_->input().beginFrame();
    platform_->input().keyWentDown(*pressed);
    session_.scene().step();
    platform_->input().keyWentUp(*pressed);
    return true;
}

void ScriptSession::SetAds(const std::string& fill, const std::string& show) {
    session_.ads().SetBehaviour(fill, show);
}

void ScriptSession::SendPause(bool paused) {
    session_.scene().sendPause(paused);
}

void ScriptSession::SendFocus(bool focused) {
    session_.scene().sendFocus(focused);
}

void ScriptSession::SendQuit() {
    session_.scene().sendQuit();
}

bool ScriptSession::QuitRequested() const {
    return platform_->app().quitRequested();
}

nlohmann::json ScriptSession::Dump() {
    return DumpGameState(session_);
}

bool ScriptSession::Screenshot(const std::string& file) {
    std::string error;
    if (!camera_ && !(camera_ = OffscreenCamera::open(options_.assetsFolder, error))) {
        lt::Log::error("screenshots need SDL's offscreen driver: " + error);
        return false;
    }
    if (camera_->capture(session_.scene(), file, error)) return true;
    lt::Log::error("screenshot failed: " + error);
    return false;
}
