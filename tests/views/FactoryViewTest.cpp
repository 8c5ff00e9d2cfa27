/*
 * Opens the factory screen in a whole game and buys from it, checking the rows, the unlock panels,
 * the gold and the stored values together. A category's sets are bought in order: the unlock level
 * is the index of the last owned set, the rows come from the sets up to it, and the panel offers
 * the one after. Stored levels and changes to the configuration go in before openFactory, because
 * the start reads them. Gold is set after it, so that the start cannot replace the amount.
 */
#include "views/FactoryView.h"

#include "game/ItemLock.h"
#include "platform/core/Entity.h"
#include "platform/ui/UiButton.h"
#include "support/CaseName.h"
#include "views/NumberFormat.h"
#include "views/UpgradeItem.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TYPE = UpgradeItemModel::TYPE;
using Names = std::vector<std::string>;

constexpr int fade = 12; // frames of a 0.2 s fade at speed 1

class FactoryViewTest : public ViewsFixture {
protected:
    // The assertion inside ends this helper alone, not the calling test, which would go on with
    // the factory closed. The first fade lets the home screen settle, the second brings the
    // factory in.
    void openFactory() {
        finishTutorial();
        start();
        steps(fade);
        ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
        steps(fade);
    }
    // The upgrades of the rows shown in a list, top to bottom.
    static Names rowsIn(const lt::Ref<lt::Entity>& container) {
        Names names;
        // Inactive children are skipped, and so are children without an UpgradeItem, so other
        // entities in the container don't disturb the comparison. The order of the children is
        // kept, which lets the tests check the order on screen.
        for (const auto& child : container->children())
            if (child->activeSelf())
                if (auto* row = child->getComponent<UpgradeItem>()) names.push_back(row->currentData->nameID);
        return names;
    }
    // The panel is the parent of the set's name text; hiding it leaves the text's own active flag
    // alone, so the parent is the one to ask.
    static bool panelShown(const lt::Ref<lt::UiText>& setName) {
        return setName->entity().parent()->activeSelf();
    }
    int storedInt(const char* key) { return platform.prefs().getInt(key); }

    FactoryView& factory = *ui.factoryView;
};

// The pointers to members name the widgets of one tab, so that a single test body can read
// whichever tab the case is about.
struct FreshTabCase {
    const char* name; // the tab button's operation
    lt::Ref<lt::Entity> FactoryView::*container;
    lt::Ref<lt::UiText> FactoryView::*setName;
    lt::Ref<lt::UiText> FactoryView::*setDes;
    lt::Ref<lt::UiText> FactoryView::*price;
    Names rows;
    const char* offeredName;
    const char* offeredDes;
    const char* offeredPrice;
};

void PrintTo(const FreshTabCase& c, std::ostream* out) {
    *out << "{" << c.name << ", offers " << c.offeredName << " for " << c.offeredPrice << "}";
}

class FactoryFreshTest : public FactoryViewTest, public testing::WithParamInterface<FreshTabCase> {};

TEST_P(FactoryFreshTest, AFreshGameShowsSetZeroAndOffersSetOne) {
    openFactory();
    const FreshTabCase& c = GetParam();
    // The case holds the operation without its prefix: "ClickAtkTab" becomes
    // "FactoryView.ClickAtkTab".
    ASSERT_TRUE(tap(std::string("FactoryView.") + c.name));
    EXPECT_EQ(rowsIn(factory.*c.container), c.rows);
    EXPECT_TRUE(panelShown(factory.*c.setName));
    EXPECT_EQ(text(factory.*c.setName), c.offeredName);
    EXPECT_EQ(text(factory.*c.setDes), c.offeredDes);
    EXPECT_EQ(text(factory.*c.price), c.offeredPrice);
}

// The shipped attribute sets: set 0 of each category is owned, set 1 is offered.
INSTANTIATE_TEST_SUITE_P(
    Tabs, FactoryFreshTest,
    testing::Values(FreshTabCase{"ClickAtkTab", &FactoryView::attackObjectRoot, &FactoryView::unlockAtkName,
                                 &FactoryView::unlockAtkDes, &FactoryView::unlockAtkPrice,
                                 Names{"ATK", "ATK_RANGE", "ATK_SPEED"}, "Critical Strike",
                                 "Shots can land critical hits for extra damage.", "400"},
                    FreshTabCase{"ClickDefenseTab", &FactoryView::hpObjectRoot, &FactoryView::unlockHpName,
                                 &FactoryView::unlockHpDes, &FactoryView::unlockHpPrice, Names{"HP", "REGEN"},
                                 "Shield", "A recharging shield absorbs damage.", "500"},
                    FreshTabCase{"ClickResourceTab", &FactoryView::coinObjectRoot,
                                 &FactoryView::unlockResourceName, &FactoryView::unlockResourceDes,
                                 &FactoryView::unlockResourcePrice,
                                 Names{"GOLD_PER_WAVE", "GOLD_PER_100_KILL"}, "Boss Bounty",
                                 "Defeated bosses pay extra gold.", "2000"},
                    FreshTabCase{"ClickAlliesTab", &FactoryView::alliesObjectRoot,
                                 &FactoryView::unlockAlliesName, &FactoryView::unlockAlliesDes,
                                 &FactoryView::unlockAlliesPrice,
                                 Names{"SATELLITE_DAMAGE", "SATELLITE_STUN_TIME"}, "Fireballs",
                                 "Fireballs circle the turret and burn the enemies they touch.", "2500"}),
    CaseName());

struct UnlockCase {
    int gold;
    bool unlocks;
};

void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << "{gold " << c.gold << ", " << (c.unlocks ? "unlocked" : "locked") << "}";
}

class FactoryUnlockTest : public FactoryViewTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(FactoryUnlockTest, GoldBuysTheNextAttributeSetOrShowsTheLackOfGold) {
    openFactory();
    // The attack tab is the one open at first, so its unlock button can be tapped without choosing
    // a tab.
    game.currentGold = GetParam().gold;
    ASSERT_TRUE(tap("FactoryView.UnlockAtk"));
    // The purchase itself needs no frames; they let the notice about missing gold fade in, or
    // would reveal one that should not be there.
    steps(fade);
    if (GetParam().unlocks) {
        EXPECT_EQ(game.currentGold, GetParam().gold - 400);
        // Memory and storage must agree at once: 400 leaves 0 and 1000 leaves 600 in both.
        EXPECT_EQ(storedInt("Gold"), GetParam().gold - 400);
        EXPECT_EQ(game.turretUnlockAtkLevel, 1);
        EXPECT_EQ(storedInt("TurretUnlockAtkLevel"), 1);
        EXPECT_EQ(rowsIn(factory.attackObjectRoot),
                  (Names{"ATK", "ATK_RANGE", "ATK_SPEED", "CRIT_CHANCE", "CRIT_PER"}))
            << "the new set's rows after the earlier sets'";
        EXPECT_EQ(text(factory.unlockAtkName), "Frost");
        EXPECT_EQ(text(factory.unlockAtkPrice), "1200");
        EXPECT_EQ(platform.audio().lastClip(), AudioManager::instance->upgradeSfx.clip());
        EXPECT_FALSE(shown(*ui.notiView));
    } else {
        EXPECT_TRUE(shown(*ui.notiView));
        EXPECT_EQ(text(ui.notiView->contentTxt), "Not enough gold!");
        EXPECT_EQ(game.currentGold, GetParam().gold);
        EXPECT_EQ(game.turretUnlockAtkLevel, 0);
        // A refused purchase must not even write the old level, so the key is still absent, not
        // stored as 0.
        EXPECT_FALSE(platform.prefs().hasKey("TurretUnlockAtkLevel"));
        EXPECT_EQ(rowsIn(factory.attackObjectRoot), (Names{"ATK", "ATK_RANGE", "ATK_SPEED"}));
        EXPECT_EQ(text(factory.unlockAtkName), "Critical Strike");
    }
}

// The set costs 400, so 400 and 399 stand on either side of the price, and 0 is the empty wallet.
INSTANTIATE_TEST_SUITE_P(Gold, FactoryUnlockTest,
                         testing::Values(UnlockCase{400, true}, UnlockCase{1000, true},
                                         UnlockCase{399, false}, UnlockCase{0, false}));

TEST_F(FactoryViewTest, UnlockingTheLastSetHidesItsPanelAtOnce) {
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickAlliesTab"));
    // Exactly the price of the fireball set, the last one of this category, so the purchase
    // empties the wallet.
    game.currentGold = 2500;
    ASSERT_TRUE(tap("FactoryView.UnlockAllies"));
    EXPECT_EQ(game.currentGold, 0);
    // Checked with no frame in between: the purchase itself has to hide the panel and rebuild the
    // rows.
    EXPECT_FALSE(panelShown(factory.unlockAlliesName));
    EXPECT_EQ(rowsIn(factory.alliesObjectRoot),
              (Names{"SATELLITE_DAMAGE", "SATELLITE_STUN_TIME", "SATELLITE_COUNT"}))
        << "in set order, not catalogue order";
    // Calls the method directly, since the panel with the button is hidden by now. The level must
    // stay at 1, the index of the last set, or later lookups would point past the sets.
    factory.UnlockAllies();
    EXPECT_EQ(game.turretUnlockAlliesLevel, 1) << "nothing is left to buy";
}

TEST_F(FactoryViewTest, AStoredLastSetKeepsThePanelHiddenAfterARestart) {
    // Level 1 is already the last of the two allies sets, so the two rows of set 0 and the one of
    // set 1 are expected and nothing is offered.
    platform.prefs().setInt("TurretUnlockAlliesLevel", 1);
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickAlliesTab"));
    EXPECT_FALSE(panelShown(factory.unlockAlliesName));
    EXPECT_EQ(rowsIn(factory.alliesObjectRoot).size(), 3u);
}

TEST_F(FactoryViewTest, ACategoryWithASingleSetNeverOffersOne) {
    // Cuts the category down to set 0 before the start. The owned set is then also the last, so
    // the panel has to be hidden from the beginning, without a purchase to trigger it.
    config.turretLockConfig.RESOURCE.resize(1);
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickResourceTab"));
    EXPECT_FALSE(panelShown(factory.unlockResourceName));
    EXPECT_EQ(rowsIn(factory.coinObjectRoot), (Names{"GOLD_PER_WAVE", "GOLD_PER_100_KILL"}));
}

// A stored unlock level that matches no set, with what the screen should make of it. A level below
// the range counts as 0 and one above it as the last set's index.
struct DamagedLevelCase {
    int stored;
    size_t rows;       // attack rows shown
    bool offered;      // the panel offers a set
    int levelAfterBuy; // after trying to buy with plenty of gold
};

void PrintTo(const DamagedLevelCase& c, std::ostream* out) {
    *out << "{stored level " << c.stored << ", " << c.rows << " rows, "
         << (c.offered ? "offers a set" : "offers none") << ", level " << c.levelAfterBuy << " after buying}";
}

class FactoryDamagedLevelTest : public FactoryViewTest,
                                public testing::WithParamInterface<DamagedLevelCase> {};

TEST_P(FactoryDamagedLevelTest, AnUnlockLevelOutsideTheSetsNeitherCrashesNorSellsNothing) {
    platform.prefs().setInt("TurretUnlockAtkLevel", GetParam().stored);
    openFactory();
    EXPECT_EQ(rowsIn(factory.attackObjectRoot).size(), GetParam().rows);
    EXPECT_EQ(panelShown(factory.unlockAtkName), GetParam().offered);
    game.currentGold = 100000;
    // Called directly because in the case without an offer there is no visible button to tap.
    factory.UnlockAtk();
    EXPECT_EQ(game.turretUnlockAtkLevel, GetParam().levelAfterBuy);
    // The price is taken just when a set was offered: 99600 is left after buying set 1, and the
    // full 100000 when there was none.
    EXPECT_EQ(game.currentGold, GetParam().offered ? 100000 - 400 : 100000);
}

// -3 acts as level 0: three rows, and buying leads to level 1. 99 acts as level 5, the last attack
// set: twelve rows are shown and the level stays at 5.
INSTANTIATE_TEST_SUITE_P(StoredLevels, FactoryDamagedLevelTest,
                         testing::Values(DamagedLevelCase{-3, 3, true, 1},
                                         DamagedLevelCase{99, 12, false, 5}));

TEST_F(FactoryViewTest, ARowBuysAPermanentLevelStoredAtOnceUnderTheItemsName) {
    // The shield belongs to set 1 of the defense category, so its row exists only with that set
    // unlocked.
    platform.prefs().setInt("TurretUnlockHpLevel", 1);
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickDefenseTab"));
    // 7 is the item's place in the catalogue's HP list. The same number appears in the tap
    // operation and in hpItemList; the assertion on the name guards against a reordered catalogue.
    UpgradeItemModel& shield = item(TYPE::HP, 7);
    ASSERT_EQ(shield.nameID, "SHIELD");
    // Copied before the tap, because buying a level replaces upgradeGold with the price of the
    // next one.
    const int price = shield.upgradeGold;
    game.currentGold = price;
    steps(1); // the rows' buttons follow the gold every frame
    const int pulses = platform.haptics().lightImpacts();
    ASSERT_TRUE(tap("FactoryView.HP.7"));
    EXPECT_EQ(shield.baseLevel, 1);
    EXPECT_EQ(storedInt("SHIELD"), 1) << "stored without any other save";
    EXPECT_EQ(game.currentGold, 0);
    EXPECT_EQ(storedInt("Gold"), 0);
    EXPECT_EQ(platform.haptics().lightImpacts(), pulses + 1);
    const UpgradeItem& row = *factory.hpItemList[7];
    // The row must already show the next level's price, though no frame has run since the
    // purchase.
    EXPECT_EQ(text(row.priceUpdateTxt), FormatNumber(shield.upgradeGold));
    EXPECT_NE(shield.upgradeGold, price);
    steps(1);
    EXPECT_FALSE(row.upgradeBtn->interactable) << "the next level costs more than is left";
}

TEST_F(FactoryViewTest, BuyingAttackSpeedRefreshesTheStatsBar) {
    openFactory();
    UpgradeItemModel& speed = item(TYPE::ATK, 2);
    const std::string before = text(factory.attackSpeedValueTxt);
    EXPECT_EQ(before, FormatNumber(static_cast<float>(speed.currentValue)));
    // Just enough for one level. Without the frame that follows, the button would still reflect
    // the earlier gold and the tap could fail.
    game.currentGold = speed.upgradeGold;
    steps(1); // the rows' buttons follow the gold every frame
    ASSERT_TRUE(tap("FactoryView.ATK.2"));
    EXPECT_EQ(text(factory.attackSpeedValueTxt), FormatNumber(static_cast<float>(speed.currentValue)));
    // Guards the comparison above, which would also hold if neither the value nor the text had
    // changed.
    EXPECT_NE(text(factory.attackSpeedValueTxt), before);
}

TEST_F(FactoryViewTest, ALanguageChangeRewritesThePanelsAndTheRows) {
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickDefenseTab"));
    platform.localization().setLanguage("French");
    // Covers both kinds of text: the unlock panels of the categories and the item names in the
    // rows. Rows are made when their tab is first opened, so the attack and defense lists have
    // entries here and the resource list must be handled empty.
    factory.SetLangUpgradeText();
    EXPECT_EQ(text(factory.unlockHpName), "Bouclier");
    EXPECT_EQ(text(factory.unlockHpText), "Débloquer");
    EXPECT_EQ(text(factory.unlockAtkName), "Coup critique");
    EXPECT_EQ(text(factory.hpItemList[0]->itemName), "Vie");
    EXPECT_EQ(text(factory.attackItemList[0]->itemName), "Attaque");
    EXPECT_TRUE(factory.resourceItemList.empty()) << "a tab not opened yet has no rows to rewrite";
}

} // namespace
