/*
 * Checks that saved values outside their range are brought back into it at load, with a warning in
 * the log. Each row of the damaged-value table seeds one preference, starts the game, then reads
 * the loaded value through a function and counts the matching log lines. Preferences have to be
 * written before start(), because that is where the game reads them. The last test skips the game
 * and asks SavedProgress for floats directly.
 */
#include "game/SavedProgress.h"

#include "platform/services/LogCapture.h"
#include "platform/services/Preferences.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

// A saved value the game could never have written is loaded in range, with one log line.
struct DamagedValueCase {
    const char* name;
    const char* key;
    int stored;
    int loaded;
    // Reads the loaded value from the running game. It is a function because some rows reach
    // through uiManager or dataManager, not just a member of GameManager.
    std::function<int(const GameManager&)> field;
};

void PrintTo(const DamagedValueCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedProgressLoadTest : public GameFixture, public testing::WithParamInterface<DamagedValueCase> {};

TEST_P(SavedProgressLoadTest, AValueOutOfRangeIsBroughtIntoRangeWithOneLogLine) {
    const DamagedValueCase& c = GetParam();
    platform.prefs().setInt("FirstData", 1);
    platform.prefs().setInt(c.key, c.stored);
    // Opened before start(), or the warnings written during loading would be missed.
    lt::LogCapture log;
    start();
    EXPECT_EQ(c.field(game), c.loaded);
    // The level, key, stored value and replacement are looked for together: the first row needs
    // "Gold", "-500" and "using 0". A count of 1 also fails when the same warning is logged twice.
    EXPECT_EQ(log.count({"[warning]", c.key, std::to_string(c.stored), "using " + std::to_string(c.loaded)}),
              1);
}

// Both ends are covered: negative values become 0, while 6 revives become 5, unlock level 1000
// becomes 5 and INT_MAX becomes SavedProgress::maxLevel.
INSTANTIATE_TEST_SUITE_P(
    Damaged, SavedProgressLoadTest,
    testing::Values(
        DamagedValueCase{"NegativeGold", "Gold", -500, 0, [](const GameManager& g) { return g.currentGold; }},
        DamagedValueCase{"NegativeGems", "Gem", -1, 0, [](const GameManager& g) { return g.currentGem; }},
        DamagedValueCase{"SixthRevive", "RemainRetrive", 6, 5,
                         [](const GameManager& g) { return g.remainRetrive; }},
        DamagedValueCase{"NegativeRevives", "RemainRetrive", -3, 0,
                         [](const GameManager& g) { return g.remainRetrive; }},
        DamagedValueCase{"NegativeUnlockLevel", "TurretUnlockHpLevel", -1, 0,
                         [](const GameManager& g) { return g.turretUnlockHpLevel; }},
        DamagedValueCase{"UnlockLevelPastTheSets", "TurretUnlockAtkLevel", 1000, 5,
                         [](const GameManager& g) { return g.turretUnlockAtkLevel; }},
        DamagedValueCase{"NegativeWorld", "World", -2, 0,
                         [](const GameManager& g) { return g.currentWorld; }},
        DamagedValueCase{"NegativeBestWave", "BestWave", -9, 0,
                         [](const GameManager& g) { return g.bestWave; }},
        DamagedValueCase{"TutorialFlagOfTwo", "Tut3", 2, 1,
                         [](const GameManager& g) { return g.uiManager->FinishedTut(3); }},
        DamagedValueCase{
            "NegativeItemLevel", "ATK", -100, 0,
            [](const GameManager& g) { return g.dataManager->turretAttackUpgradeData[0].baseLevel; }},
        DamagedValueCase{
            "HugeItemLevel", "ATK", INT_MAX, SavedProgress::maxLevel,
            [](const GameManager& g) { return g.dataManager->turretAttackUpgradeData[0].baseLevel; }}),
    CaseName());

// A level of -100 once gave the turret an attack of 305.
class DamagedItemLevelTest : public GameFixture {};

// Looks past the level to the value computed from it: level -100 is loaded as 0, and at level 0
// the item has its configured start value.
TEST_F(DamagedItemLevelTest, ANegativeItemLevelGivesTheItemsStartValue) {
    platform.prefs().setInt("ATK", -100);
    start();
    const UpgradeItemModel& attack = data.turretAttackUpgradeData[0];
    EXPECT_EQ(attack.currentValue, content.turretConfig.ATK[0].startValue);
}

TEST(SavedProgressTest, FloatsOutOfRangeOrNotFiniteAreBroughtIntoRange) {
    lt::Preferences prefs;
    // Built before any value is stored, so each read below has to see what the preferences hold at
    // that moment.
    const SavedProgress progress(prefs);
    lt::LogCapture log;
    prefs.setFloat("ClaimTimer", 5000);
    EXPECT_EQ(progress.FloatInRange("ClaimTimer", 0, 1800), 1800);
    prefs.setFloat("ClaimTimer", -INFINITY);
    EXPECT_EQ(progress.FloatInRange("ClaimTimer", 0, 1800), 0);
    prefs.setFloat("ClaimTimer", 12.5f);
    EXPECT_EQ(progress.FloatInRange("ClaimTimer", 0, 1800), 12.5f);
    // Three reads but two warnings: 5000 and minus infinity were changed, while 12.5 was in range
    // and passes without a line.
    EXPECT_EQ(log.count({"[warning]", "ClaimTimer"}), 2);
}

} // namespace
