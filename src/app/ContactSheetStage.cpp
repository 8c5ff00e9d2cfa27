/*
 * Builds a whole game session on an in-memory platform and drives it by script, with time counted
 * in frames rather than by the clock. The constructor prepares the save, then the session, then
 * the tap router over that session's scene. Waits, taps and battles all move the game on through
 * Frames, the one place here that steps the scene, so nothing changes on screen between calls.
 */
#include "app/ContactSheetStage.h"

#include "battle/Battle.h"
#include "battle/TurretController.h"
#include "game/SavedProgress.h"
#include "platform/base/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiTree.h"
#include "views/BaseView.h"
#include "views/UIManager.h"

#include <cmath>

namespace {

constexpr int framesPerSecond = 60;
constexpr float deathScreenWait = 1.5f; // the death's one second, and the fade-in after it

} // namespace

lt::HeadlessPlatform::Options ContactSheetStage::PlatformOptions(const GameContent& content,
                                                                 lt::SystemLanguage language) {
    lt::HeadlessPlatform::Options options;
    options.seed = 7; // the same pictures on every run
    options.systemLanguage = language;
    options.assetsFolder = content.assetsFolder;
    return options;
}

ContactSheetStage::ContactSheetStage(const GameContent& content, lt::SystemLanguage language)
    : content_(content), platform_(PlatformOptions(content, language)) {
    // No frame runs in this constructor, so a shot can still change these flags through prefs()
    // before the game reads them.
    for (int step = 1; step <= 4; ++step)
        SavedProgress(platform_.prefs()).StoreInt(SavedProgress::Key::Tut(step), 1);
    // As in a window: ads open the test-ad screen and wait for the player.
    session_ = std::make_unique<GameSession>(content, platform_.services(),
                                             GameSession::Options{.debugKeys = false, .adScreen = true});
    // Declared last in the class, the router is destroyed before the session whose scene it was
    // built on, and the session before the platform that serves it.
    router_ = std::make_unique<lt::UiPointerRouter>(session_->scene());
}

void ContactSheetStage::Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform_.input().beginFrame();
        session_->scene().step();
    }
}

void ContactSheetStage::Seconds(float seconds) {
    // Rounded to the nearest frame: 1.5 seconds is 90 frames, 0.01 is one, and 0.005 is none.
    Frames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

// The platform's pointer goes down and up where the finger does, as a window reports it, so
// effects placed at the touch point find it.
void ContactSheetStage::Tap(const std::string& operation) {
    lt::UiButton* button = session_->ui().findControl(operation);
    lt::UiTree tree;
    // Rebuilt for each tap, so the finger lands where the control is now. A control that is
    // unknown and one that is not in the tree both end in the log line below, and no frame runs.
    tree.rebuild(session_->scene());
    const lt::UiTree::Node* node = button ? tree.find(button->entity()) : nullptr;
    if (!node) {
        lt::Log::info("contact sheet: no control runs " + operation);
        return;
    }
    const lt::Vec2 finger = node->bounds.centre();
    platform_.input().pointerPressedAt(finger.x, finger.y);
    // The tap is routed while the pointer is still down. A refused tap is only logged: the release
    // and the frame after it still happen.
    if (!router_->tap(button->entity())) lt::Log::info("contact sheet: " + operation + " took no tap");
    platform_.input().pointerReleasedAt(finger.x, finger.y);
    Frames(1);
}

// The given seconds count from after the tap: Battle(10) runs 30 frames, one for the tap, then
// 600.
void ContactSheetStage::Battle(float seconds) {
    Seconds(0.5f);
    Tap("HomeView.GoBattle");
    Seconds(seconds);
}

bool ContactSheetStage::Shows(std::string_view view) const {
    // The first entry with this name decides; a name that no entry has counts as not shown.
    for (const UIManager::ViewEntry& entry : session_->ui().views())
        if (entry.view->ViewName() == view) return entry.view->isShow;
    return false;
}

void ContactSheetStage::KillTurret() {
    if (TurretController* turret = session_->battle().turret.get()) {
        // The shield is emptied first and the blow is one more than the hit points left, 41 for a
        // turret at 40. Without a turret only the wait happens.
        turret->ShieldHP = 0;
        turret->Damage(turret->HP + 1);
    }
    Seconds(deathScreenWait);
}
