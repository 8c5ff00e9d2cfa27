/*
 * Plays the game into a fixed list of situations and writes a picture of each. Write opens one
 * offscreen camera, then for every row of Shots builds a stage, runs the row's steps on it, checks
 * that the expected view is showing and saves the scene as a PNG. The steps store progress first,
 * then let time pass and tap operations by name, so that views open on the stored values.
 * RunCommand wraps this for the command line and turns the result into an exit code.
 */
#include "app/ContactSheet.h"

#include "app/ContactSheetStage.h"
#include "app/OffscreenCamera.h"
#include "app/SystemLanguageChoice.h"
#include "battle/Battle.h"
#include "battle/EnemyGenerator.h"
#include "game/ContentError.h"
#include "game/SavedProgress.h"
#include "game/TextId.h"
#include "platform/base/Log.h"
#include "platform/services/Preferences.h"
#include "views/SaveWatch.h"
#include "views/UIManager.h"

#include <system_error>

namespace {

// Exit codes: 0 when every picture was written and showed its view, 1 when one did not or no
// camera opened, 2 when the content could not be loaded.
constexpr int badContent = 2;
constexpr int noPicture = 1;
using Key = SavedProgress::Key;

// Both balances are overwritten, not added to: Factory leaves exactly 2500 gold and 0 gems.
void WithGoldAndGems(ContactSheetStage& stage, int gold, int gems) {
    const SavedProgress progress(stage.prefs());
    progress.StoreInt(Key::Gold, gold);
    progress.StoreInt(Key::Gem, gems);
}

void UnlockEverySet(ContactSheetStage& stage) {
    const TurretLockConfig& sets = stage.content().config.turretLockConfig;
    const SavedProgress progress(stage.prefs());
    // The stored level counts from 0, so a list of 4 sets stores 3. The size is cast to int before
    // the subtraction, so an empty list gives -1 and does not wrap round.
    progress.StoreInt(Key::TurretUnlockAtkLevel, static_cast<int>(sets.ATK.size()) - 1);
    progress.StoreInt(Key::TurretUnlockHpLevel, static_cast<int>(sets.DEFENSE.size()) - 1);
    progress.StoreInt(Key::TurretUnlockResourceLevel, static_cast<int>(sets.RESOURCE.size()) - 1);
    progress.StoreInt(Key::TurretUnlockAlliesLevel, static_cast<int>(sets.ALLIES.size()) - 1);
}

// Has to come before the steps that bring up the tutorial, so each shot that uses it calls it
// first.
void Unseen(ContactSheetStage& stage, int tutorialStep) {
    SavedProgress(stage.prefs()).StoreInt(Key::Tut(tutorialStep), 0);
}

// Dies in the given wave with no revive left, which opens the results.
void ResultsAtWave(ContactSheetStage& stage, int wave) {
    const SavedProgress progress(stage.prefs());
    progress.StoreInt(Key::FirstData, 1);
    progress.StoreInt(Key::RemainRetrive, 0);
    stage.Battle(8);
    // Jumps the wave counter instead of playing up to it, once the battle is running and before
    // the death that opens the results. Without a generator the wave stays as it was.
    if (EnemyGenerator* generator = stage.session().battle().generator.get()) generator->currentWave = wave;
    stage.KillTurret();
}

// Time passes between the taps so that each view can open before the next tap needs it. A call
// takes 0.5 + 0.3 + 0.3 = 1.1 seconds, with or without an inner tab.
void OpenTab(ContactSheetStage& stage, const char* tab, const char* innerTab = nullptr) {
    stage.Seconds(0.5f);
    stage.Tap(tab);
    stage.Seconds(0.3f);
    if (innerTab) stage.Tap(innerTab);
    stage.Seconds(0.3f);
}

void Factory(ContactSheetStage& stage, const char* tab) {
    WithGoldAndGems(stage, 2500, 0);
    OpenTab(stage, "BottomHomeTab.ChooseFactory", tab);
}

void BoardTab(ContactSheetStage& stage, const char* tab) {
    stage.Battle(12);
    if (tab) stage.Tap(tab);
    stage.Seconds(0.5f);
}

void Then(ContactSheetStage& stage, const char* operation, float seconds) {
    stage.Tap(operation);
    stage.Seconds(seconds);
}

// A notice about the save, as the save watch shows it when the save cannot be opened or written.
void SaveNotice(ContactSheetStage& stage, TextId text) {
    stage.Seconds(0.5f);
    // Asked of the UI directly, with no broken save behind it; the short wait afterwards lets the
    // notice appear before the picture.
    stage.session().ui().ShowLongNotice(TextIdName(text), SaveWatch::noticeSeconds);
    stage.Seconds(0.3f);
}

// The store's free gems open the test ad, which has counted down for the given seconds.
void FreeGemsAd(ContactSheetStage& stage, float seconds) {
    OpenTab(stage, "BottomHomeTab.ChooseStore");
    // The seconds run from the tap, so with a countdown of 5 a wait of 1.5 stops inside it and 5.5
    // is past its end.
    Then(stage, "StoreView.GetFreeGems", seconds);
}

} // namespace

std::vector<ContactSheet::Shot> ContactSheet::Shots() {
    using Stage = ContactSheetStage;
    // Each row gives the file name without its ending, the view that must be showing at the end,
    // and the steps that lead there. The lambdas capture nothing and are handed the stage, so a
    // row can be added or moved without touching the others.
    return {
        {"01-tutorial-1-first-start", "TutView",
         [](Stage& s) {
             Unseen(s, 1);
             s.Seconds(1);
         }},
        {"02-home", "HomeView", [](Stage& s) { s.Seconds(1); }},
        {"03-home-logo-popup", "TWUpView",
         [](Stage& s) {
             s.Seconds(0.5f);
             Then(s, "HomeView.ShowTWUpView", 0.5f);
         }},
        {"04-factory-attack", "FactoryView", [](Stage& s) { Factory(s, nullptr); }},
        {"05-factory-defence", "FactoryView", [](Stage& s) { Factory(s, "FactoryView.ClickDefenseTab"); }},
        {"06-factory-resource", "FactoryView", [](Stage& s) { Factory(s, "FactoryView.ClickResourceTab"); }},
        {"07-factory-allies", "FactoryView", [](Stage& s) { Factory(s, "FactoryView.ClickAlliesTab"); }},
        {"08-factory-every-set-unlocked", "FactoryView",
         [](Stage& s) {
             UnlockEverySet(s);
             Factory(s, "FactoryView.ClickDefenseTab");
         }},
        {"09-factory-lack-of-gold-notice", "NotifyView",
         [](Stage& s) {
             // No gold is given here, unlike in Factory, so the unlock is tried with the stage's
             // starting balance.
             OpenTab(s, "BottomHomeTab.ChooseFactory");
             Then(s, "FactoryView.UnlockAtk", 0.3f);
         }},
        {"10-tutorial-4-factory", "TutView",
         [](Stage& s) {
             Unseen(s, 4);
             Factory(s, nullptr);
         }},
        {"11-store", "StoreView", [](Stage& s) { OpenTab(s, "BottomHomeTab.ChooseStore"); }},
        {"12-store-chest-reward", "RewardView",
         [](Stage& s) {
             WithGoldAndGems(s, 0, 40);
             OpenTab(s, "BottomHomeTab.ChooseStore");
             Then(s, "StoreView.OpenChest", 0.5f);
         }},
        {"13-store-lack-of-gems-notice", "NotifyView",
         [](Stage& s) {
             OpenTab(s, "BottomHomeTab.ChooseStore");
             Then(s, "StoreView.OpenChest", 0.3f);
         }},
        {"14-store-test-ad-counting", "TestAdView", [](Stage& s) { FreeGemsAd(s, 1.5f); }},
        {"14b-store-test-ad-watched", "TestAdView",
         [](Stage& s) { FreeGemsAd(s, s.content().ads.localNetwork.screenSeconds + 0.5f); }},
        {"14c-store-after-test-ad", "StoreView",
         [](Stage& s) {
             FreeGemsAd(s, s.content().ads.localNetwork.screenSeconds + 0.5f);
             // The network reports the close at its next Advance, so time has to pass after the
             // tap before the store is pictured.
             Then(s, "TestAdView.CloseAd", 1);
         }},
        {"15-battle-attack", "GameView", [](Stage& s) { BoardTab(s, nullptr); }},
        {"16-battle-defence", "GameView", [](Stage& s) { BoardTab(s, "MainBoard.ClickDefenseTab"); }},
        {"17-battle-resource", "GameView", [](Stage& s) { BoardTab(s, "MainBoard.ClickResourceTab"); }},
        {"18-battle-allies", "GameView", [](Stage& s) { BoardTab(s, "MainBoard.ClickAlliesTab"); }},
        {"19-tutorial-2-first-run", "TutView",
         [](Stage& s) {
             Unseen(s, 2);
             s.Battle(2.5f);
         }},
        {"20-battle-settings", "SettingView",
         [](Stage& s) {
             s.Battle(4);
             Then(s, "GameView.ShowSetting", 0.5f);
         }},
        {"21-revive-offer", "RetriveView",
         [](Stage& s) {
             s.Battle(8);
             s.KillTurret();
         }},
        {"22-revive-lack-of-gems-notice", "NotifyView",
         [](Stage& s) {
             s.Battle(8);
             s.KillTurret();
             Then(s, "RetriveView.RetriveByGems", 0.3f);
         }},
        {"23-results-wave-9", "ResultView", [](Stage& s) { ResultsAtWave(s, 9); }},
        {"24-results-world-won", "ResultView", [](Stage& s) { ResultsAtWave(s, 20); }},
        {"25-tutorial-3-back-home", "TutView",
         [](Stage& s) {
             Unseen(s, 3);
             ResultsAtWave(s, 3);
             Then(s, "ResultView.Claim", 1);
         }},
        {"26-factory-purchase-effects", "FactoryView",
         [](Stage& s) {
             Factory(s, nullptr);
             // A wait of 0.12 seconds, against 0.3 or more after the taps in the shots above, to
             // catch the effects while they run.
             Then(s, "FactoryView.UpgradeAttackRow", 0.12f);
         }},
        {"27-battle-purchase-effects", "GameView",
         [](Stage& s) {
             s.Battle(2);
             Then(s, "MainBoard.ProcessAtkRow", 0.12f);
         }},
        {"28-save-cannot-open-notice", "NotifyView",
         [](Stage& s) { SaveNotice(s, TextId::SAVE_CANNOT_OPEN); }},
        {"29-save-failing-notice", "NotifyView", [](Stage& s) { SaveNotice(s, TextId::SAVE_FAILING); }},
    };
}

bool ContactSheet::Write(const std::filesystem::path& folder) const {
    std::error_code made;
    // The overload with an error code keeps a file system failure from throwing, as RunCommand
    // catches ContentError only.
    std::filesystem::create_directories(folder, made);
    std::string error;
    lt::SdlWindow::Options window;
    window.width = options_.windowWidth;
    window.height = options_.windowHeight;
    auto camera = OffscreenCamera::open(content_.assetsFolder, error, window);
    if (!camera) {
        lt::Log::error("the contact sheet needs SDL's offscreen driver: " + error);
        return false;
    }
    const lt::SystemLanguage language = ChooseSystemLanguage(options_.language);
    bool written = true;
    for (const Shot& shot : Shots()) {
        // Each shot gets a stage of its own, gone before the next is built, so its steps have to
        // set up everything the picture needs.
        ContactSheetStage stage(content_, language);
        shot.play(stage);
        const std::filesystem::path file = folder / (shot.name + ".png");
        // A shot that missed its view is still pictured, so the file shows where it ended up, and
        // the remaining shots go on.
        if (!stage.Shows(shot.shows)) {
            lt::Log::error("contact sheet: " + shot.name + " did not get to " + shot.shows);
            written = false;
        }
        if (!camera->capture(stage.session().scene(), file, error)) {
            lt::Log::error("contact sheet: " + file.string() + ": " + error);
            written = false;
        }
    }
    return written;
}

int ContactSheet::RunCommand(const std::string& assetsFolder, const Options& options,
                             const std::string& folder) {
    try {
        const GameContent content = GameContent::Load(assetsFolder);
        return ContactSheet(content, options).Write(folder) ? 0 : noPicture;
    } catch (const ContentError& e) {
        lt::Log::error(e.what());
        return badContent;
    }
}
