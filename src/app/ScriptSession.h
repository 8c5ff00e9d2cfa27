#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "app/OffscreenCamera.h"
#include "app/ScriptTarget.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/UiPointerRouter.h"

#include <memory>

// A headless game driven by a play script: frames run as on a phone, taps go through the
// same hit test as a finger, and screenshots come from the offscreen renderer.
class ScriptSession : public ScriptTarget {
public:
    // Throws ContentError when the content is broken.
    ScriptSession(const LaunchOptions& options, const GameContent& content);

    void RunFrames(int64_t frames) override;
    std::optional<bool> Tap(const std::string& operation) override;
    bool PressKey(const std::string& key) override;
    void SetAds(const std::string& fill, const std::string& show) override;
    void SendPause(bool paused) override;
    void SendFocus(bool focused) override;
    void SendQuit() override;
    bool QuitRequested() const override;
    nlohmann::json Dump() override;
    bool Screenshot(const std::string& file) override;

private:
    void Step();

    LaunchOptions options_;
    std::unique_ptr<lt::HeadlessPlatform> platform_;
    GameSession session_;
    lt::UiPointerRouter router_;
    std::unique_ptr<OffscreenCamera> camera_;
};
