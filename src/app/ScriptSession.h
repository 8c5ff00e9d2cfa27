#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "app/OffscreenCamera.h"
#include "app/RunningGame.h"
#include "app/ScriptTarget.h"
#include "app/SessionRecording.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/PlatformEvents.h"
#include "platform/ui/UiPointerRouter.h"

#include <memory>
#include <optional>

// A headless game driven by a play script: frames run as on a phone, taps go through the
// same hit test as a finger, and screenshots come from the offscreen renderer. Every input
// enters the game as a platform event, so the session records itself as a windowed one does.
class ScriptSession : public ScriptTarget {
public:
    // A launch of its own, recorded. Throws ContentError when the content is broken.
    ScriptSession(const LaunchOptions& options, const GameContent& content);
    // On a platform made ready elsewhere (a replay's), not recorded.
    ScriptSession(std::unique_ptr<lt::HeadlessPlatform> platform, const LaunchOptions& options,
                  const GameContent& content);

    void RunFrames(int64_t frames) override;
    std::optional<bool> Tap(const std::string& operation) override;
    bool PressKey(const std::string& key) override;
    void SetAds(const std::string& fill, const std::string& show) override;
    void SendPause(bool paused) override;
    void SendFocus(bool focused) override;
    void SendQuit() override;
    bool QuitRequested() const override;
    std::optional<lt::Vec2> WidgetCentre(const std::string& widget) override;
    bool Drag(lt::Vec2 from, lt::Vec2 to, int64_t frames) override;
    std::optional<float> Scroll(const std::string& list, float by) override;
    nlohmann::json Dump() override;
    bool Screenshot(const std::string& file) override;

    // The script is over: the recording gets its end.
    void Finish();

    lt::HeadlessPlatform& platform() { return *platform_; }
    GameSession& game() { return game_.session(); }
    lt::PlatformEvents& events() { return *events_; }
    bool quitRan() const { return quitRan_; }

private:
    void Step();
    // The pointer and the events reach the game that runs now.
    void Attach();
    // After each frame and tap: an import restarts the game, and what follows goes to the new one.
    void FollowRestart();

    LaunchOptions options_;
    std::unique_ptr<lt::HeadlessPlatform> platform_;
    std::unique_ptr<SessionRecording> recording_;
    RunningGame game_;
    std::optional<lt::UiPointerRouter> router_;
    std::optional<lt::PlatformEvents> events_;
    std::optional<lt::Key> keyToRelease_; // a pressed key goes up as the next frame begins
    std::unique_ptr<OffscreenCamera> camera_;
    bool quitRan_ = false;
};
