#pragma once

#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiText.h"
#include "support/GameFixture.h"
#include "views/AudioManager.h"
#include "views/BottomHomeTab.h"
#include "views/FactoryView.h"
#include "views/GameView.h"
#include "views/HomeView.h"
#include "views/NotifyView.h"
#include "views/SettingView.h"
#include "views/StoreView.h"
#include "views/TWUpView.h"
#include "views/TutView.h"
#include "views/UIManager.h"
#include "views/ViewsAssembly.h"

#include <filesystem>
#include <string>

// The game fixture with the real interface built from the shipped layouts, in English, and a
// pointer router for taps through the hit test.
//
//   class MyTest : public ViewsFixture {};
//   TEST_F(MyTest, Something) { start(); tap("HomeView.GoBattle"); steps(12); ... }
class ViewsFixture : public GameFixture {
protected:
    ViewsFixture() : ViewsFixture(English()) {}
    explicit ViewsFixture(const lt::HeadlessPlatform::Options& options)
        : GameFixture(options), ui(ViewsAssembly::Build(scene, game, Shipped())) {}

    static lt::HeadlessPlatform::Options English() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        return options;
    }
    static ViewsAssembly::Paths Shipped() { return ViewsAssembly::ShippedPaths(LT_ASSETS_DIR); }

    // Taps the control bound to an operation where a finger would; false when the hit test
    // at its centre gives another control or none.
    bool tap(const std::string& operation) {
        lt::UiButton* button = ui.findControl(operation);
        return button && router.tap(button->entity());
    }
    static bool shown(const BaseView& view) {
        const lt::FadeGroup& f = *view.fadeGroup;
        return f.alpha == 1 && f.interactable && f.blocksTouches;
    }
    static bool hidden(const BaseView& view) {
        const lt::FadeGroup& f = *view.fadeGroup;
        return f.alpha == 0 && !f.interactable && !f.blocksTouches;
    }
    static std::string text(const lt::Ref<lt::UiText>& label) { return label->text; }
    // Finished tutorial steps in the store, so a start goes straight to the home screen.
    void finishTutorial() {
        for (const char* key : {"Tut1", "Tut2", "Tut3", "Tut4"})
            platform.prefs().setInt(key, 1);
    }
    // Frames of game time for a number of seconds at the current speed.
    int framesFor(float seconds) const {
        return static_cast<int>(seconds * 60 / scene.time().timeScale + 0.5f);
    }

    UIManager& ui;
    lt::UiPointerRouter router{scene};
    GameView& hud = *ui.gameView;
    HomeView& home = *ui.homeView;
    BottomHomeTab& tabs = *ui.homeTab;
    TutView& tut = *ui.tutView;
};
