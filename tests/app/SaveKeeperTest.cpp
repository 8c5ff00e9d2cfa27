/*
 * Checks when the game asks the browser to keep its save, and when it hints at putting the page on
 * the home screen. Each Launch runs a session on a headless platform whose keeping service is
 * swapped for a BrowserKeeping that answers as the case says. The test buys twice in a first
 * launch and once in a second on the same data folder, so what the first one stored carries over.
 * The BrowserKeeping object is shared by both launches and remembers a grant.
 */
#include "views/SaveKeeper.h"

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "game/GameManager.h"
#include "game/TextId.h"
#include "platform/core/Entity.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/TempDir.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "views/HomeScreenHintView.h"
#include "views/SettingView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Standing = lt::SaveKeeping::Standing;

// A browser's answers, chosen by the test: whether the page is installed, how the save stands,
// and whether an ask to keep it is granted.
class BrowserKeeping : public lt::SaveKeeping {
public:
    Standing standing() const override { return standing_; }
    // Counts refused asks too. A grant changes the standing before the call returns, so a caption
    // refreshed right after the ask can already show it.
    void askToKeep() override {
        ++asks;
        if (grants) standing_ = Standing::KeptForGood;
    }
    bool installed() const override { return installedApp; }

    Standing standing_ = Standing::MayBeCleared;
    bool installedApp = false;
    bool grants = true;
    int asks = 0;
};

struct KeeperCase {
    const char* name;
    bool installed;
    Standing before;
    bool grants;
    int asks;       // after the first purchase
    bool hint;      // the home-screen hint shows
    Standing after; // what the settings then say
};

void PrintTo(const KeeperCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveKeeperTest : public testing::TestWithParam<KeeperCase> {
protected:
    // A launch on the data folder, with the test's browser answers in place of the disk's.
    struct Launch {
        // The initialisers depend on the member order below: platform first, then the session on
        // its services, then the router on the session's scene. The frames let the home screen
        // come up before the first tap.
        Launch(const GameContent& content, const std::filesystem::path& data, BrowserKeeping& keeping)
            : platform(Options(data)), session(content, Services(platform, keeping), {}),
              router(session.scene()) {
            Frames(30);
        }
        static lt::HeadlessPlatform::Options Options(const std::filesystem::path& data) {
            lt::HeadlessPlatform::Options options;
            options.assetsFolder = LT_ASSETS_DIR;
            options.dataFolder = data;
            return options;
        }
        static lt::Services Services(lt::HeadlessPlatform& platform, BrowserKeeping& keeping) {
            lt::Services services = platform.services();
            // Only this pointer is replaced in the copy; the other services stay the platform's.
            // The keeping object must outlive the launch.
            services.keeping = &keeping;
            return services;
        }
        void Frames(int count) {
            for (int i = 0; i < count; ++i) {
                platform.input().beginFrame();
                session.scene().step();
            }
        }
        void Tap(const std::string& operation) { TapOn(session.ui().findControl(operation), operation); }
        void CloseHint() { Tap("HomeScreenHintView.HideView"); }
        // The frames after the tap let a view open or a purchase take effect before the caller
        // looks. A failed ASSERT skips them and leaves only this helper, not the test.
        void TapOn(lt::UiButton* button, const std::string& operation) {
            ASSERT_NE(button, nullptr) << operation;
            ASSERT_TRUE(router.tap(button->entity())) << operation;
            Frames(30);
        }
        // A permanent level bought in the factory with gold.
        void BuyInTheFactory() {
            Tap("BottomHomeTab.ChooseFactory");
            Tap("FactoryView.ATK.0");
        }
        SaveKeeper& Keeper() { return *session.ui().settingView->saveKeeper; }
        // The hint's view may not exist yet, which counts as not shown.
        bool HintShown() { return Keeper().hintView && Keeper().hintView->isShow; }
        // Needs an existing hint view, so the test reads it only in cases that expect the hint.
        std::string HintText() { return Keeper().hintView->contentTxt->text; }
        std::string StandingCaption() { return session.ui().settingView->saveStateTxt->text; }
        std::string Text(TextId id) { return std::string(platform.localization().text(TextIdName(id))); }

        lt::HeadlessPlatform platform;
        GameSession session;
        lt::UiPointerRouter router;
    };

    // Gives enough gold for the purchases and marks the four tutorial steps done. The test
    // compares against the same 5000, so change both together. The preferences are closed on
    // return, before a launch opens the folder.
    void SetUp() override {
        lt::Preferences prefs(data / "prefs.db");
        prefs.replaceAll({{"FirstData", false, 1},
                          {"Gold", false, 5000},
                          {"Tut1", false, 1},
                          {"Tut2", false, 1},
                          {"Tut3", false, 1},
                          {"Tut4", false, 1}});
    }

    static TextId CaptionOf(Standing standing) {
        return standing == Standing::KeptForGood ? TextId::SAVE_KEPT_FOR_GOOD : TextId::SAVE_MAY_BE_CLEARED;
    }

    GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::TempDir data;
};

TEST_P(SaveKeeperTest, TheFirstPurchaseAsksToKeepTheSaveAndATabShowsTheHintOnce) {
    const KeeperCase& c = GetParam();
    BrowserKeeping keeping;
    keeping.installedApp = c.installed;
    keeping.standing_ = c.before;
    keeping.grants = c.grants;
    {
        Launch game(content, data.path(), keeping);
        EXPECT_EQ(game.StandingCaption(), game.Text(CaptionOf(c.before)));
        EXPECT_EQ(keeping.asks, 0) << "nothing is asked before a purchase";
        EXPECT_FALSE(game.HintShown());

        game.BuyInTheFactory();
        // Without this check, the cases that expect no ask would pass even if nothing had been
        // bought.
        ASSERT_LT(game.session.game().currentGold, 5000) << "the purchase went through";
        EXPECT_EQ(keeping.asks, c.asks);
        EXPECT_EQ(game.HintShown(), c.hint);
        if (c.hint) {
            EXPECT_EQ(game.HintText(), game.Text(TextId::HOME_SCREEN_HINT));
        }
        EXPECT_EQ(game.StandingCaption(), game.Text(CaptionOf(c.after)));

        if (c.hint) game.CloseHint();
        EXPECT_FALSE(game.HintShown());
        // The second purchase must not ask again even in TabRefused, where the save may still be
        // cleared and the count has to stay at 1.
        game.Tap("FactoryView.ATK.0");
        EXPECT_EQ(keeping.asks, c.asks) << "one ask a launch";
    }
    // Only the count is reset; the standing carries over. After TabGranted the save is already
    // kept, so the second launch asks 0 times, while after TabRefused it asks once more.
    keeping.asks = 0;
    Launch again(content, data.path(), keeping);
    again.BuyInTheFactory();
    EXPECT_FALSE(again.HintShown()) << "the hint shows once ever";
    EXPECT_EQ(keeping.asks, c.grants ? 0 : c.asks) << "a launch asks again while the save may be cleared";
}

// The hint follows from the page not being installed, whatever the standing: TabAlreadyKept
// expects it with no ask at all, InstalledGranted expects an ask and no hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveKeeperTest,
    testing::Values(
        KeeperCase{"TabGranted", false, Standing::MayBeCleared, true, 1, true, Standing::KeptForGood},
        KeeperCase{"TabRefused", false, Standing::MayBeCleared, false, 1, true, Standing::MayBeCleared},
        KeeperCase{"InstalledGranted", true, Standing::MayBeCleared, true, 1, false, Standing::KeptForGood},
        KeeperCase{"TabAlreadyKept", false, Standing::KeptForGood, true, 0, true, Standing::KeptForGood},
        KeeperCase{"DiskLikeInstalledAndKept", true, Standing::KeptForGood, true, 0, false,
                   Standing::KeptForGood}),
    CaseName());

} // namespace
