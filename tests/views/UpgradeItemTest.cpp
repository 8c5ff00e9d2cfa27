/*
 * Builds upgrade rows by hand and checks the texts they show, when their button is usable and what
 * a purchase changes. MakeRow() supplies the widgets and the shared owner, InitView() ties the row
 * to a model, and a click or ProcessUpgradeItem() then buys. The row's type picks the currency:
 * coins raise the level of the current run, gold the permanent one. A row for a model that is not
 * the first of its type also needs its itemID set to that model's index. The tests call start()
 * before they take a model from the game.
 */
#include "EndRunFixture.h"

#include "platform/services/Preferences.h"
#include "platform/ui/UiButton.h"
#include "views/NumberFormat.h"
#include "views/UpgradeItem.h"
#include "views/UpgradeItemOwner.h"

namespace endrun_test {
namespace {

using TYPE = UpgradeItemModel::TYPE;

// Stands in for the screen that owns the rows: it gives them the game and counts how often a
// purchase asks for the stats bar to be refreshed.
class RecordingOwner : public UpgradeItemOwner {
public:
    explicit RecordingOwner(GameManager& game) : game_(game) {}
    int bars = 0;
    void UpdateTextInBar() override { ++bars; }
    GameManager& game() const override { return game_; }

private:
    GameManager& game_;
};

// A row as a layout makes it: name, values and a buy button with its price label.
class UpgradeItemTest : public EndRunFixture {
protected:
    // Every call adds a new row to the scene and leaves the earlier ones in it, so a test that
    // loops over cases reads the row it was just given.
    UpgradeItem& MakeRow(UpgradeItem::TYPE type) {
        lt::Entity& entity = scene.createEntity("Row");
        // Hides the fixture's text() inside this function: here it makes a label under the given
        // parent instead of looking up a translation.
        auto text = [&](const char* name, lt::Entity& parent) -> lt::UiText& {
            return scene.createEntity(name, &parent).addComponent<lt::UiText>();
        };
        UpgradeItem& row = entity.addComponent<UpgradeItem>();
        row.type = type;
        row.itemName = text("Name", entity);
        row.currentValueTxt = text("Current", entity);
        row.nextValueTxt = text("Next", entity);
        // The price label goes under the button and the other three under the row, the structure
        // the clone test checks parent by parent.
        lt::Entity& button = scene.createEntity("Button", &entity);
        row.upgradeBtn = button.addComponent<lt::UiButton>();
        row.priceUpdateTxt = text("Price", button);
        row.owner = &owner;
        row.AdoptOwnWidgets();
        return row;
    }

    // One owner serves all rows of a test, so bars adds up the purchases of all of them.
    RecordingOwner owner{game};
};

struct TextCase {
    const char* nameID;
    double current;
    double next;
    const char* currentText;
    const char* nextText;
};

TEST_F(UpgradeItemTest, ChancesAndSharesShowAsPercentagesAndEverythingElsePlain) {
    start();
    UpgradeItem& row = MakeRow(UpgradeItem::TYPE::IN_GAME);
    // The choice of a percentage hangs on the name, not on the size of the value: 0.05 shows as 5%
    // for DOUBLE_SHOT_CHANCE but stays 0.05 for STUN_CHANCE and dodge. The rest pins down the
    // number format: 15 significant digits (33.3333333333333), an exponent from 1E+15 up, and one
    // for 5E-05 while 0.0001 is still written out.
    const TextCase cases[] = {
        {"DOUBLE_SHOT_CHANCE", 0.05, 0.07, "5%", "7%"},
        {"CRIT_PER", 0.125, 0.2, "12.5%", "20%"},
        {"LIFE_LEAK", 0.001, 0.0015, "0.1%", "0.15%"},
        {"DISCOUNT", 1.0 / 3, 0.5, "33.3333333333333%", "50%"},
        {"STUN_CHANCE", 0.05, 0.1, "0.05", "0.1"},
        {"dodge", 0.05, 0.1, "0.05", "0.1"},
        {"ATK_SPEED", 1.5, 1.58, "1.5", "1.58"},
        {"ATK", 12345678, 1e15, "12345678", "1E+15"},
        {"REGEN", 0.00005, 0.0001, "5E-05", "0.0001"},
    };
    for (const TextCase& c : cases) {
        // A copy, so the invented names and values stay out of the game's own table. The row keeps
        // the address it is given, so a model must live for as long as its row uses it.
        UpgradeItemModel model = item(TYPE::ATK, 0);
        model.nameID = c.nameID;
        model.currentValue = c.current;
        model.nextValue = c.next;
        row.InitView(model);
        EXPECT_EQ(row.currentData, &model);
        EXPECT_EQ(row.itemName->text, platform.localization().text(c.nameID)) << c.nameID;
        EXPECT_EQ(row.currentValueTxt->text, c.currentText) << c.nameID;
        EXPECT_EQ(row.nextValueTxt->text, c.nextText) << c.nameID;
    }
    // The row still shows the last case of the table, REGEN. The second check rules out that the
    // lookup merely returned the identifier.
    EXPECT_EQ(row.itemName->text, text("REGEN"));
    EXPECT_NE(row.itemName->text, "REGEN") << "the name is translated";
}

TEST_F(UpgradeItemTest, ARowShowsThePriceOfItsCurrency) {
    start();
    UpgradeItemModel model = item(TYPE::HP, 0);
    model.upgradeCoin = 35;
    model.upgradeGold = 1250;
    // The two prices differ, so a row that read the wrong one would show it; 1250 also shows that
    // thousands get no separator.
    for (auto [type, price] :
         {std::pair{UpgradeItem::TYPE::IN_GAME, "35"}, {UpgradeItem::TYPE::FACTORY, "1250"}}) {
        UpgradeItem& row = MakeRow(type);
        row.InitView(model);
        EXPECT_EQ(row.priceUpdateTxt->text, price);
    }
}

struct EnableCase {
    UpgradeItem::TYPE type;
    int32_t coins;
    int32_t gold;
    bool usable;
};

TEST_F(UpgradeItemTest, TheButtonIsUsableExactlyWhenItsOwnCurrencyCoversThePrice) {
    start();
    UpgradeItemModel model = item(TYPE::ATK, 0);
    model.upgradeCoin = 40;
    model.upgradeGold = 300;
    // Each currency is tried at exactly the price and at one below it. The two failing cases hold
    // 100000 of the other currency, which must not help.
    const EnableCase cases[] = {{UpgradeItem::TYPE::IN_GAME, 40, 0, true},
                                {UpgradeItem::TYPE::IN_GAME, 39, 100000, false},
                                {UpgradeItem::TYPE::FACTORY, 0, 300, true},
                                {UpgradeItem::TYPE::FACTORY, 100000, 299, false}};
    for (const EnableCase& c : cases) {
        UpgradeItem& row = MakeRow(c.type);
        row.InitView(model);
        // The balance changes after InitView(), so the button has to follow it within the one
        // frame stepped below.
        game.currentCoin = c.coins;
        game.currentGold = c.gold;
        steps(1);
        EXPECT_EQ(row.upgradeBtn->interactable, c.usable) << c.coins << " coins, " << c.gold << " gold";
    }
}

TEST_F(UpgradeItemTest, AClonedRowWritesAndBuysThroughItsOwnWidgets) {
    start();
    UpgradeItem& original = MakeRow(UpgradeItem::TYPE::IN_GAME);
    original.InitView(item(TYPE::ATK, 0));
    lt::Entity& copy = scene.instantiate(original.entity(), {0, 0, 0});
    UpgradeItem& clone = *copy.getComponent<UpgradeItem>();
    // The clone starts with the original's itemID; without a new one its purchase would not go to
    // the second model.
    clone.itemID = 1;
    // A reference still aimed at the template would have the original entity as its parent, and
    // the clone would write into the wrong row.
    for (const lt::UiText* label :
         {clone.itemName.get(), clone.currentValueTxt.get(), clone.nextValueTxt.get()})
        EXPECT_EQ(label->entity().parent(), &copy);
    EXPECT_EQ(clone.priceUpdateTxt->entity().parent(), &clone.upgradeBtn->entity());
    EXPECT_EQ(clone.upgradeBtn->entity().parent(), &copy);
    clone.InitView(item(TYPE::ATK, 1));
    EXPECT_EQ(original.itemName->text, text("ATK")) << "the template keeps its own texts";
    EXPECT_EQ(clone.itemName->text, text("ATK_RANGE"));

    // Enough for both purchases below, so a level that stays put is down to the wiring and not to
    // a lack of coins.
    game.currentCoin = 100000;
    clone.upgradeBtn->onClick.invoke();
    EXPECT_EQ(item(TYPE::ATK, 1).inGameLevel, 1);
    EXPECT_EQ(item(TYPE::ATK, 0).inGameLevel, 0);
    // The template's button must still buy its own first model after it has been cloned.
    original.upgradeBtn->onClick.invoke();
    EXPECT_EQ(item(TYPE::ATK, 0).inGameLevel, 1);
    EXPECT_EQ(owner.bars, 2) << "clones share the owner whose stats bar a purchase refreshes";
}

// One gold purchase: the model by type and index, and whether the turret's attack changes with it
// at once.
struct GoldCase {
    TYPE type;
    size_t index;
    bool turretAttackFollows;
};

TEST_F(UpgradeItemTest, AGoldPurchaseRaisesAndStoresThePermanentLevel) {
    start();
    const GoldCase cases[] = {{TYPE::ATK, 0, true}, {TYPE::HP, 0, false}, {TYPE::COIN, 1, false}};
    for (const GoldCase& c : cases) {
        UpgradeItem& row = MakeRow(UpgradeItem::TYPE::FACTORY);
        // A reference this time: the purchase has to show in the game's own model.
        UpgradeItemModel& model = item(c.type, c.index);
        row.itemID = static_cast<int32_t>(c.index);
        row.InitView(model);
        // Prices, level and counters are noted beforehand, since the purchase replaces the gold
        // price and the level, and the counters carry on from one case to the next.
        const int price = model.upgradeGold;
        const int coinPrice = model.upgradeCoin;
        const int level = model.baseLevel;
        const float attack = turret().attack, hpMax = turret().HPMax;
        // With 11 more than the price, what is left is the same known amount in every case,
        // whatever the upgrade costs.
        game.currentGold = price + 11;
        const int bars = owner.bars;
        const int pulses = platform.haptics().lightImpacts();
        const size_t played = sounds.played.size();

        row.ProcessUpgradeItem();

        EXPECT_EQ(game.currentGold, 11) << model.nameID;
        EXPECT_EQ(model.baseLevel, level + 1);
        EXPECT_EQ(platform.prefs().getInt(model.nameID), level + 1) << "stored at once";
        EXPECT_EQ(platform.prefs().getInt("Gold"), 11) << "the currencies are saved";
        // A permanent level bought with gold leaves the price in coins as it was.
        EXPECT_EQ(model.upgradeCoin, coinPrice);
        EXPECT_EQ(row.priceUpdateTxt->text, FormatNumber(model.upgradeGold));
        EXPECT_EQ(owner.bars, bars + 1);
        EXPECT_EQ(hud().goldTxt->text, "11") << "the HUD shows the gold left";
        EXPECT_EQ(sounds.since(played), std::vector<std::string>{"upgrade"});
        EXPECT_EQ(platform.haptics().lightImpacts(), pulses + 1);
        // The model keeps doubles and the turret floats, so the value is narrowed before the exact
        // comparison.
        if (c.turretAttackFollows)
            EXPECT_EQ(turret().attack, static_cast<float>(model.currentValue));
        else
            EXPECT_EQ(turret().attack, attack);
        EXPECT_EQ(turret().HPMax, hpMax) << "health waits for the next run";
    }
}

TEST_F(UpgradeItemTest, TooLittleGoldBuysNothing) {
    start();
    UpgradeItem& row = MakeRow(UpgradeItem::TYPE::FACTORY);
    UpgradeItemModel& model = item(TYPE::ATK, 0);
    row.InitView(model);
    // One gold short, the nearest miss there is.
    game.currentGold = model.upgradeGold - 1;
    const size_t played = sounds.played.size();
    // Called directly, past the button and its usable state, so the refusal has to come from the
    // method itself.
    row.ProcessUpgradeItem();
    EXPECT_EQ(game.currentGold, model.upgradeGold - 1);
    EXPECT_EQ(model.baseLevel, 0);
    // The key must stay absent; a stored level 0 would fail here too.
    EXPECT_FALSE(platform.prefs().hasKey(model.nameID));
    EXPECT_EQ(sounds.played.size(), played);
    EXPECT_EQ(owner.bars, 0);
}

} // namespace
} // namespace endrun_test
