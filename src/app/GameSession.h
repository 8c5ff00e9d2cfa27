#pragma once

#include "ads/LocalAds.h"
#include "app/GameContent.h"
#include "platform/core/Scene.h"

#include <memory>
#include <optional>

class Battle;
class GameManager;
class UIManager;

// One running game: the scene with the controller, its configuration and catalogue, the
// battle and the screens, built from content on the given services. The windowed game,
// headless runs, play scripts and tests all start the game this way.
class GameSession {
public:
    struct Options {
        bool debugKeys = false;
        // The person at the machine answers every ad on the test-ad screen, as in a window.
        bool adScreen = false;
    };

    // Throws ContentError when a layout names a widget, sprite or operation that is not there.
    GameSession(const GameContent& content, const lt::Services& services, const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    lt::Scene& scene() { return *scene_; }
    GameManager& game() { return *game_; }
    UIManager& ui() { return *ui_; }
    Battle& battle() { return *battle_; }
    LocalAds& ads() { return *ads_; }

private:
    void BuildController(const GameContent& content);

    std::unique_ptr<lt::Scene> scene_;
    std::optional<LocalAds> ads_;
    GameManager* game_ = nullptr;
    UIManager* ui_ = nullptr;
    Battle* battle_ = nullptr;
};
