#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/UiPointerRouter.h"

#include <memory>
#include <string>

// One fresh install of the game, in memory, that a contact-sheet shot plays to its picture.
class ContactSheetStage {
public:
    // The four tutorial steps count as seen; a shot of one sets its flag back before the first frame.
    ContactSheetStage(const GameContent& content, lt::SystemLanguage language);

    const GameContent& content() const { return content_; }
    GameSession& session() { return *session_; }
    // What the install has saved; read by the game on its first frame.
    lt::Preferences& prefs() { return platform_.prefs(); }

    void Seconds(float seconds);
    void Frames(int frames);
    // Taps a control by its operation as a finger would; logs when nothing took the tap.
    void Tap(const std::string& operation);
    // A run of the current world, played until the given seconds of game time have passed.
    void Battle(float seconds);
    // Whether the named view (such as "FactoryView") has finished fading in and is on screen.
    bool Shows(std::string_view view) const;
    // Destroys the turret, as the last enemy's blow would, and waits for the screen that follows.
    void KillTurret();

private:
    static lt::HeadlessPlatform::Options PlatformOptions(const GameContent& content,
                                                         lt::SystemLanguage language);

    const GameContent& content_;
    lt::HeadlessPlatform platform_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<lt::UiPointerRouter> router_;
};
