/*
 * Checks the upgrade board of the HUD: which rows a tab shows, what its texts say, and what buying
 * a row changes in the coins, the turret and the fireballs. A test changes the game state,
 * catalogue or configuration, triggers the board through a tab click, a row purchase or a refresh
 * call, and reads the result from the scene. Rows point at the catalogue records themselves, so
 * tests and purchases work on the same data. A tab's rows don't exist until it is first opened,
 * and an unlock shows at that tab's next click, so the order of these calls matters.
 */
#include "EndRunFixture.h"

#include "game/Common.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/VerticalList.h"
#include "views/MainBoard.h"
#include "views/NumberFormat.h"
#include "views/UpgradeItem.h"

namespace endrun_test {
namespace {

using TYPE = UpgradeItemModel::TYPE;

class MainBoardTest : public EndRunFixture {
protected:
    // The HUD owns the board and the fixture keeps a plain pointer, so the pointer is valid only
    // as long as the HUD holds that board.
    void SetUp() override { board = hud().mainBoard.get(); }
    // The home screen's battle button: the HUD with its board comes up and a run starts.
    void battle() {
        ui->operations.invoke("HomeView.GoBattle");
        seconds(0.2f);
    }

    // The entity whose children are the visible rows of a tab. SATELLITE leaves the switch and is
    // served by the last return, which also gives the function a result on every path; a new TYPE
    // without its own case would end up there too.
    lt::Entity& container(TYPE type) {
        switch (type) {
        case TYPE::ATK:
            return *board->attackObjectRoot;
        case TYPE::HP:
            return *board->hpObjectRoot;
        case TYPE::COIN:
            return *board->coinObjectRoot;
        case TYPE::SATELLITE:
            break;
        }
        return *board->allieseObjectRoot;
    }
    // Returns the board's own list, not a copy. It holds hidden rows as well as shown ones, in
    // catalogue order, and is empty until the tab has been opened once.
    std::vector<lt::Ref<UpgradeItem>>& rows(TYPE type) {
        switch (type) {
        case TYPE::ATK:
            return board->attackItemList;
        case TYPE::HP:
            return board->hpItemList;
        case TYPE::COIN:
            return board->resourceItemList;
        case TYPE::SATELLITE:
            break;
        }
        return board->allieseItemList;
    }
    // Uses the same click methods as the tab buttons, so each call also plays the click sound,
    // reloads the rows and scrolls the list to the top.
    void select(TYPE type) {
        switch (type) {
        case TYPE::ATK:
            return board->ClickAtkTab();
        case TYPE::HP:
            return board->ClickDefenseTab();
        case TYPE::COIN:
            return board->ClickResourceTab();
        case TYPE::SATELLITE:
            return board->ClickAlliesTab();
        }
    }
    // Changes the game state alone. The rows on screen stay as they are until the tab is selected
    // again.
    void unlock(TYPE type, int32_t level) {
        switch (type) {
        case TYPE::ATK:
            game.turretUnlockAtkLevel = level;
            return;
        case TYPE::HP:
            game.turretUnlockHpLevel = level;
            return;
        case TYPE::COIN:
            game.turretUnlockResourceLevel = level;
            return;
        case TYPE::SATELLITE:
            game.turretUnlockAlliesLevel = level;
            return;
        }
    }
    // The names of the rows the tab shows, top to bottom.
    std::vector<std::string> shownNames(TYPE type) {
        std::vector<std::string> names;
        for (const auto& child : container(type).children()) {
            const UpgradeItem* row = child->getComponent<UpgradeItem>();
            EXPECT_TRUE(row && child->activeSelf()) << child->name;
            if (row) names.push_back(row->currentData->nameID);
        }
        return names;
    }
    // Select the tab first: hidden rows keep their data, so a matching name isn't enough and the
    // row must be active too. A missing row throws, which ends the test as a failure instead of
    // returning a bad reference.
    UpgradeItem& shownRow(TYPE type, const std::string& nameID) {
        for (const lt::Ref<UpgradeItem>& row : rows(type))
            if (row->currentData->nameID == nameID && row->entity().activeSelf()) return *row;
        throw std::runtime_error(nameID + " is not shown");
    }

    MainBoard* board = nullptr;
};

struct GateCase {
    TYPE type;
    int32_t unlockLevel;
    std::vector<std::string> shown;
};

// An unlock level shows the sets up to and including that level: attack level 2 gives the three
// rows of the first set plus two pairs, seven in all. Attack returns to level 0 afterwards to
// prove that rows are taken away again as well as added.
TEST_F(MainBoardTest, ATabShowsTheRowsOfItsUnlockedSetsInSetOrder) {
    start();
    const GateCase cases[] = {
        {TYPE::ATK, 0, {"ATK", "ATK_RANGE", "ATK_SPEED"}},
        {TYPE::ATK,
         2,
         {"ATK", "ATK_RANGE", "ATK_SPEED", "CRIT_CHANCE", "CRIT_PER", "SLOW_CHANCE", "SLOW_PER"}},
        {TYPE::ATK, 0, {"ATK", "ATK_RANGE", "ATK_SPEED"}},
        {TYPE::HP, 1, {"HP", "REGEN", "SHIELD", "SHIELD_CD"}},
        {TYPE::COIN, 0, {"GOLD_PER_WAVE", "GOLD_PER_100_KILL"}},
        {TYPE::COIN, 1, {"GOLD_PER_WAVE", "GOLD_PER_100_KILL", "BOSS_GOLD", "COIN_PER_50_KILL"}},
        {TYPE::SATELLITE, 0, {"SATELLITE_DAMAGE", "SATELLITE_STUN_TIME"}},
        {TYPE::SATELLITE, 1, {"SATELLITE_DAMAGE", "SATELLITE_STUN_TIME", "SATELLITE_COUNT"}},
    };
    for (const GateCase& c : cases) {
        unlock(c.type, c.unlockLevel);
        select(c.type);
        EXPECT_EQ(shownNames(c.type), c.shown) << static_cast<int>(c.type) << " at level " << c.unlockLevel;
        const std::vector<UpgradeItemModel>& catalogue = data.ItemsOf(c.type);
        ASSERT_EQ(rows(c.type).size(), catalogue.size()) << "one row per configuration record";
        for (size_t i = 0; i < catalogue.size(); ++i) {
            const UpgradeItem& row = *rows(c.type)[i];
            EXPECT_EQ(row.itemID, static_cast<int32_t>(i));
            // Compares addresses, not contents. A row refers to the element inside the catalogue
            // vector, so anything that reallocates that vector would leave the rows pointing at
            // freed memory.
            EXPECT_EQ(row.currentData, &catalogue[i]) << "row i shows catalogue item i";
            if (!row.entity().activeSelf()) {
                EXPECT_EQ(row.entity().parent(), nullptr) << "hidden rows are detached";
            }
        }
    }
}

TEST_F(MainBoardTest, RowsAreClonedOnceAndANewlyUnlockedSetAppearsAtTheNextLoad) {
    start();
    board->ClickDefenseTab();
    board->ClickAtkTab();
    // Both tabs are open by now, so their clones exist before the entities are counted. Equal
    // references and an equal count at the end show that the new rows were already there, hidden,
    // and were not created by the later clicks.
    const std::vector<lt::Ref<UpgradeItem>> first = board->attackItemList;
    const size_t entities = scene.entityCount();
    game.turretUnlockAtkLevel = 1;
    board->ClickDefenseTab();
    EXPECT_EQ(shownNames(TYPE::ATK).size(), 3u) << "the board does not notice the unlock by itself";
    board->ClickAtkTab();
    EXPECT_EQ(shownNames(TYPE::ATK),
              (std::vector<std::string>{"ATK", "ATK_RANGE", "ATK_SPEED", "CRIT_CHANCE", "CRIT_PER"}));
    EXPECT_EQ(board->attackItemList, first);
    EXPECT_EQ(scene.entityCount(), entities);
}

TEST_F(MainBoardTest, ANameWithoutARecordAddsNoRowAndASingleRecordIsTheTemplateAlone) {
    // The configuration has to change before start(), which builds the catalogue from it.
    config.turretConfig.COIN.resize(1);
    config.turretLockConfig.RESOURCE = {{{"NO_SUCH_UPGRADE", "GOLD_PER_WAVE"}, 0}};
    start();
    board->ClickResourceTab();
    ASSERT_EQ(board->resourceItemList.size(), 1u);
    // The template itself serves as row 0 and clones are made for the records after it, so one
    // record needs no clone.
    EXPECT_EQ(board->resourceItemList[0].get(), board->itemResourceObject.get());
    EXPECT_EQ(shownNames(TYPE::COIN), std::vector<std::string>{"GOLD_PER_WAVE"});
}

TEST_F(MainBoardTest, AnUpgradeWithoutATextShowsItsNameAndTheRowsAfterItAreStillWritten) {
    start();
    // The name is changed in the live record, so the text lookup for row 1 finds nothing. The
    // distinct value in row 2 proves that loading went on past it.
    item(TYPE::ATK, 1).nameID = "NO_SUCH_TEXT";
    item(TYPE::ATK, 2).currentValue = 7.25;
    board->ClickAtkTab();
    EXPECT_EQ(board->attackItemList[1]->itemName->text, "NO_SUCH_TEXT");
    EXPECT_EQ(board->attackItemList[2]->currentValueTxt->text, "7.25");
    EXPECT_EQ(shownNames(TYPE::ATK).size(), 3u);
}

// Member pointers let one loop check the same pair of fields for every tab; they are applied to
// the board with ->*.
struct TabCase {
    TYPE type;
    lt::Ref<lt::Entity> MainBoard::*on;
    lt::Ref<lt::FadeGroup> MainBoard::*panel;
};

TEST_F(MainBoardTest, SelectingATabSwitchesLooksAndPanelsAndScrollsItsListToTheTop) {
    start();
    const TabCase tabs[] = {{TYPE::ATK, &MainBoard::atkTabOn, &MainBoard::attackView},
                            {TYPE::HP, &MainBoard::defenseTabOn, &MainBoard::hpView},
                            {TYPE::COIN, &MainBoard::resourceTabOn, &MainBoard::resourceView},
                            {TYPE::SATELLITE, &MainBoard::alliesTabOn, &MainBoard::alliesView}};
    // Has to keep the order of tabs, since both arrays are read with the same index.
    const lt::Ref<lt::Entity> MainBoard::*offs[] = {&MainBoard::atkTabOff, &MainBoard::defenseTabOff,
                                                    &MainBoard::resourceTabOff, &MainBoard::alliesTabOff};
    // Starts away from the attack tab and comes back to it last, so every selection is a real
    // change from the one before.
    for (const TabCase& chosen : {tabs[3], tabs[1], tabs[2], tabs[0]}) {
        // A non-zero offset is set first; otherwise the zero expected below would prove nothing.
        container(chosen.type).getComponent<lt::VerticalList>()->setScrollOffset(30);
        const size_t played = sounds.played.size();
        select(chosen.type);
        EXPECT_EQ(sounds.since(played), std::vector<std::string>{"btn_click"});
        for (size_t t = 0; t < 4; ++t) {
            const bool isChosen = tabs[t].type == chosen.type;
            EXPECT_EQ((board->*tabs[t].on)->activeSelf(), isChosen);
            EXPECT_EQ((board->*offs[t])->activeSelf(), !isChosen);
            const lt::FadeGroup& panel = *(board->*tabs[t].panel);
            // Transparency, interaction and touch blocking are separate fields, so an invisible
            // panel could still catch touches if just its alpha were cleared.
            EXPECT_EQ(panel.alpha, isChosen ? 1.0f : 0.0f);
            EXPECT_EQ(panel.interactable, isChosen);
            EXPECT_EQ(panel.blocksTouches, isChosen);
        }
        EXPECT_EQ(container(chosen.type).getComponent<lt::VerticalList>()->scrollOffset(), 0);
    }
}

TEST_F(MainBoardTest, IniteViewWritesTheStatsBarAndShowsTheAttackTab) {
    start();
    // Leaves the attack tab first, so that IniteView has to switch back to it.
    board->ClickAlliesTab();
    board->IniteView();
    EXPECT_TRUE(board->atkTabOn->activeSelf());
    EXPECT_FALSE(board->alliesTabOn->activeSelf());
    EXPECT_EQ(board->attackView->alpha, 1);
    EXPECT_EQ(board->alliesView->alpha, 0);
    EXPECT_EQ(board->attackValueTxt->text, FormatNumber(turret().attack));
    EXPECT_EQ(board->hpValueTxt->text, FormatNumber(turret().HPMax));
    // The speed text comes from the upgrade record, not from the turret, whose shootingRate holds
    // the reciprocal.
    EXPECT_EQ(board->attackSpeedValueTxt->text,
              FormatNumber(static_cast<float>(item(TYPE::ATK, 2).currentValue)));
    EXPECT_EQ(shownNames(TYPE::ATK).size(), 3u);
}

struct StatsCase {
    float attack;
    float hpMax;
    double attackSpeed;
    const char* attackText;
    const char* hpText;
    const char* speedText;
};

// Numbers keep seven significant digits and switch to an exponent when very large or small:
// 12345678 becomes 1.234568E+07 and 0.00005 becomes 5E-05. The speed is a double in the record but
// is narrowed to float before writing, so 1/3 ends after seven digits.
TEST_F(MainBoardTest, TheStatsBarWritesSinglePrecisionInTheGeneralFormat) {
    start();
    const StatsCase cases[] = {{12345678, 250, 1.08, "1.234568E+07", "250", "1.08"},
                               {10.5f, 99999.99f, 1.0 / 3, "10.5", "99999.99", "0.3333333"},
                               {0.00005f, 1e7f, 12.0, "5E-05", "1E+07", "12"}};
    for (const StatsCase& c : cases) {
        turret().attack = c.attack;
        turret().HPMax = c.hpMax;
        item(TYPE::ATK, 2).currentValue = c.attackSpeed;
        // Assigning the fields doesn't touch the texts; this call rewrites them.
        board->UpdateTextInBar();
        EXPECT_EQ(board->attackValueTxt->text, c.attackText);
        EXPECT_EQ(board->hpValueTxt->text, c.hpText);
        EXPECT_EQ(board->attackSpeedValueTxt->text, c.speedText);
    }
}

TEST_F(MainBoardTest, ALanguageChangeRewritesEveryCreatedRowAndKeepsVisibility) {
    start();
    // Opening defense and then attack leaves the defense rows created but out of view, so the test
    // covers rows on a tab that isn't selected.
    board->ClickDefenseTab();
    board->ClickAtkTab();
    const std::vector<std::string> shown = shownNames(TYPE::ATK);
    platform.localization().setLanguage("French");
    board->SetLangUpgradeText();
    for (TYPE type : {TYPE::ATK, TYPE::HP})
        for (const lt::Ref<UpgradeItem>& row : rows(type))
            EXPECT_EQ(row->itemName->text, platform.localization().text(row->currentData->nameID));
    // Guards the loop above: if the lookup just handed back the identifiers, its comparison would
    // pass without any translation.
    EXPECT_NE(board->hpItemList[0]->itemName->text, "HP") << "French texts differ from the identifiers";
    EXPECT_EQ(shownNames(TYPE::ATK), shown);
    EXPECT_TRUE(board->resourceItemList.empty()) << "tabs never opened have no rows to rewrite";
}

struct PurchaseCase {
    TYPE type;
    const char* nameID;
    double satelliteCount; // satellite item 0 before the purchase
    int fireballsAfter;    // -1: unchanged
};

TEST_F(MainBoardTest, ACoinPurchaseRaisesTheLevelAndActsAtOnceByCategory) {
    start();
    game.turretUnlockHpLevel = 1;
    game.turretUnlockAlliesLevel = 1;
    const PurchaseCase cases[] = {{TYPE::ATK, "ATK", 0, -1},
                                  {TYPE::ATK, "ATK_SPEED", 0, -1},
                                  {TYPE::HP, "HP", 0, -1},
                                  {TYPE::HP, "SHIELD", 0, -1},
                                  {TYPE::COIN, "GOLD_PER_WAVE", 0, -1},
                                  {TYPE::SATELLITE, "SATELLITE_DAMAGE", 2.5, 2},
                                  {TYPE::SATELLITE, "SATELLITE_STUN_TIME", 3.5, 4},
                                  {TYPE::SATELLITE, "SATELLITE_DAMAGE", 4.5, 4}};
    for (const PurchaseCase& c : cases) {
        select(c.type);
        UpgradeItem& row = shownRow(c.type, c.nameID);
        UpgradeItemModel& model = *row.currentData;
        item(TYPE::SATELLITE, 0).currentValue = c.satelliteCount;
        // Resets to one fireball, so a satellite purchase has to change the number and any other
        // purchase has to leave it at one.
        fireballs().ShowFireBall(1);
        // Price and level are copied before buying, because model is the live record that the
        // purchase updates.
        const int price = model.upgradeCoin;
        const int level = model.inGameLevel;
        game.currentCoin = price + 7;
        const float attackBefore = turret().attack, hpBefore = turret().HPMax;
        // Counted after select(), which plays a click of its own that would otherwise appear in
        // the list.
        const size_t played = sounds.played.size();
        const int pulses = platform.haptics().lightImpacts();

        row.ProcessUpgradeItem();

        const std::string what = c.nameID;
        EXPECT_EQ(game.currentCoin, 7) << what;
        EXPECT_EQ(model.inGameLevel, level + 1) << what;
        EXPECT_EQ(row.currentValueTxt->text, FormatNumber(model.currentValue))
            << what << ": the row is rewritten";
        EXPECT_EQ(row.priceUpdateTxt->text, FormatNumber(model.upgradeCoin)) << what;
        EXPECT_EQ(sounds.since(played), std::vector<std::string>{"upgrade"}) << what;
        EXPECT_EQ(platform.haptics().lightImpacts(), pulses + 1) << what;
        EXPECT_EQ(hud().coinTxt->text, "7") << what << ": the HUD shows the coins left";
        EXPECT_TRUE(upgradeFx->isPlaying()) << what;
        EXPECT_TRUE(clickFx->isPlaying()) << what;
        EXPECT_EQ(board->attackValueTxt->text, FormatNumber(turret().attack))
            << what << ": the stats bar follows";
        switch (c.type) {
        case TYPE::ATK:
            // Both values are checked whichever attack row was bought. The rate is the reciprocal
            // of the speed, so a speed of 2 would give 0.5.
            EXPECT_EQ(turret().attack, static_cast<float>(item(TYPE::ATK, 0).currentValue)) << what;
            EXPECT_EQ(turret().shootingRate, 1 / static_cast<float>(item(TYPE::ATK, 2).currentValue)) << what;
            break;
        case TYPE::HP:
            // Maximum health is rounded to a whole number with halves going to even, while the
            // shield's value is just narrowed to float.
            EXPECT_EQ(turret().HPMax, Common::RoundHalfEven(item(TYPE::HP, 0).currentValue)) << what;
            EXPECT_EQ(turret().ShieldHPMax, static_cast<float>(item(TYPE::HP, 7).currentValue)) << what;
            break;
        case TYPE::COIN:
            // Resource upgrades must leave the turret as it was.
            EXPECT_EQ(turret().attack, attackBefore) << what;
            EXPECT_EQ(turret().HPMax, hpBefore) << what;
            break;
        case TYPE::SATELLITE:
            break;
        }
        EXPECT_EQ(shownFireballs(), c.fireballsAfter < 0 ? 1 : c.fireballsAfter) << what;
    }
}

// The price check includes equality: one coin short changes nothing and plays no sound, and the
// exact price buys one level and leaves zero.
TEST_F(MainBoardTest, TooFewCoinsBuyNothingAndExactlyThePriceLeavesNone) {
    start();
    board->ClickAtkTab();
    UpgradeItem& row = *board->attackItemList[0];
    UpgradeItemModel& model = *row.currentData;
    const int price = model.upgradeCoin;
    const size_t played = sounds.played.size();
    game.currentCoin = price - 1;
    row.ProcessUpgradeItem();
    EXPECT_EQ(game.currentCoin, price - 1);
    EXPECT_EQ(model.inGameLevel, 0);
    EXPECT_EQ(sounds.played.size(), played);
    game.currentCoin = price;
    row.ProcessUpgradeItem();
    EXPECT_EQ(game.currentCoin, 0);
    EXPECT_EQ(model.inGameLevel, 1);
}

TEST_F(MainBoardTest, VibrationOffBuysWithoutAPulse) {
    start();
    // The flag silences the haptic pulse alone; the purchase itself must still go through.
    AudioManager::instance->isVibration = false;
    board->ClickAtkTab();
    UpgradeItem& row = *board->attackItemList[1];
    game.currentCoin = row.currentData->upgradeCoin;
    row.ProcessUpgradeItem();
    EXPECT_EQ(game.currentCoin, 0);
    EXPECT_EQ(platform.haptics().lightImpacts(), 0);
}

struct EnableCase {
    int32_t coinsOverPrice;
    bool usable;
};

// Usability follows the coins without any click or reload, so one frame after each change is
// enough. Coins equal to the price count as covering it.
TEST_F(MainBoardTest, ARowIsUsableEveryFrameExactlyWhenTheCoinsCoverItsPrice) {
    start();
    board->ClickAtkTab();
    for (const EnableCase c : {EnableCase{0, true}, {-1, false}, {25, true}, {-1000, false}})
        for (const lt::Ref<UpgradeItem>& row : board->attackItemList) {
            if (!row->entity().activeSelf()) continue;
            // Set again for each row, because every row is compared with its own price.
            game.currentCoin = row->currentData->upgradeCoin + c.coinsOverPrice;
            steps(1);
            EXPECT_EQ(row->upgradeBtn->interactable, c.usable)
                << row->currentData->nameID << c.coinsOverPrice;
        }
}

TEST_F(MainBoardTest, TappingAClonedRowBuysItsOwnItem) {
    start();
    battle();
    UpgradeItem& range = *board->attackItemList[1];
    // Makes sure the tapped row is a clone, since a button still bound to the template's item
    // would buy item 0.
    ASSERT_NE(&range.entity(), &board->itemAttackObject->entity());
    game.currentCoin = 100000;
    // The button is enabled during the frame update, so one frame has to pass between getting the
    // coins and tapping.
    steps(1);
    lt::UiPointerRouter router(scene);
    ASSERT_TRUE(router.tap(range.upgradeBtn->entity()));
    EXPECT_EQ(item(TYPE::ATK, 1).inGameLevel, 1);
    EXPECT_EQ(item(TYPE::ATK, 0).inGameLevel, 0) << "the template's item stays";
    EXPECT_EQ(range.currentValueTxt->text, FormatNumber(item(TYPE::ATK, 1).currentValue));
    // Row buttons are looked up by category and row index.
    EXPECT_EQ(hud().findButton("MainBoard.ATK.1"), range.upgradeBtn.get());
}

TEST_F(MainBoardTest, TheHudAndTheViewHolderDriveTheBoard) {
    start();
    board->ClickResourceTab();
    turret().attack = 321;
    ui->IniteMainBoard();
    EXPECT_TRUE(board->atkTabOn->activeSelf());
    EXPECT_EQ(board->attackValueTxt->text, "321");
    // Creates the defense rows that the language check below reads, and moves off the attack tab
    // so that InitView has to select it again.
    board->ClickDefenseTab();
    turret().attack = 99;
    hud().InitView();
    EXPECT_EQ(board->attackValueTxt->text, "99");
    EXPECT_EQ(board->attackView->alpha, 1) << "a run starts on the attack tab";
    platform.localization().setLanguage("German");
    ui->UpdateLang();
    EXPECT_EQ(board->hpItemList[0]->itemName->text, platform.localization().text("HP"));
    EXPECT_NE(board->hpItemList[0]->itemName->text, "HP");
    EXPECT_EQ(hud().findText("attackValueTxt"), board->attackValueTxt.get()) << "scripts read the stats bar";
}

TEST_F(MainBoardTest, TheTabButtonsWorkThroughTheHitTest) {
    start();
    // The board must be on screen before the router can hit its buttons, unlike the tests that
    // call the click methods directly.
    battle();
    lt::UiPointerRouter router(scene);
    ASSERT_TRUE(router.tap(ui->findControl("MainBoard.ClickAlliesTab")->entity()));
    EXPECT_TRUE(board->alliesTabOn->activeSelf());
    EXPECT_EQ(board->alliesView->alpha, 1);
}

} // namespace
} // namespace endrun_test
