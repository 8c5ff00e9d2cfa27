/*
 * Builds a complete set of battle content in memory, with no files read. MakeContent puts it
 * together from the smaller helpers and returns it by value, so a test can change its own copy
 * before building a battle from it. Many expected figures in the tests are worked out from the
 * numbers here, so changing one means recalculating those.
 */
#pragma once

#include "game/ContentLoader.h"
#include "game/UpgradeItemIndex.h"

#include <string>
#include <vector>

// Small, plain content for battle tests: every upgrade at a neutral value (tests set the
// values they look at), three enemy kinds, and one short world.
namespace battle_test {

// One item per named position of the category, in order.
template <class Item>
std::vector<UpgradeItemData> Items(const std::vector<std::pair<std::string, double>>& starts) {
    std::vector<UpgradeItemData> items;
    // The order comes from UpgradeItemNames, not from the starts passed in. Tests address stats by
    // index, so this order decides which stat an index means.
    for (const std::string_view name : UpgradeItemNames<Item>()) {
        UpgradeItemData item;
        item.nameID = name;
        item.levelUpBase = 1;
        item.lvlupStartCoin = 10;
        item.lvlupBaseCoinPrice = 5;
        item.lvlupStartGold = 100;
        // A start whose name is not in the category is silently ignored, and an item without a
        // start keeps its default startValue.
        for (const auto& [n, value] : starts)
            if (n == name) item.startValue = value;
        items.push_back(item);
    }
    return items;
}

// All kinds share these stats and differ in name, attack type and range. Kills pay 3 coins but no
// gold, so a test that wants gold has to set killGold and killGoldRate itself.
inline Enemy Kind(const std::string& name, Enemy::AttackType type, float atkRange) {
    Enemy e;
    e.enemyName = name;
    e.atkType = type;
    e.atk = 10;
    e.hp = 50;
    e.moveSpeed = 10;
    e.atkSpeed = 1;
    e.atkRange = atkRange;
    e.baseKillCoin = 3;
    e.killGold = 0;
    e.killGoldRate = 0;
    return e;
}

inline EnemyTemplateData Template(const std::string& name, int32_t id, Enemy::AttackType type, bool boss) {
    const std::string shot = type == Enemy::AttackType::RANGE ? "enemy_arrow" : "";
    // The values are matched to the members of EnemyTemplateData by position, so their order must
    // follow that type.
    return {name, id, boss, type, 1.0f, 0.4f, 0.4f, "enemy_slime", shot};
}

inline Turn TurnOf(std::vector<std::string> units, float interval, float delay) {
    Turn t;
    t.listUnit = std::move(units);
    // Each unit gets its own row entry, which keeps the two lists equally long.
    for (size_t i = 0; i < t.listUnit.size(); ++i)
        t.listUnitRow.push_back("1");
    // Equal bounds make the wait between units exact. A test that wants a range changes one bound
    // afterwards.
    t.minInterval = t.maxInterval = interval;
    t.turnStartDelay = delay;
    return t;
}

inline ContentLoader::Content MakeContent() {
    ContentLoader::Content c;
    c.turretConfig.ATK = Items<AtkItem>({{"ATK", 10}, {"ATK_RANGE", 50}, {"ATK_SPEED", 1}});
    c.turretConfig.HP = Items<HpItem>({{"HP", 100}});
    c.turretConfig.COIN = Items<CoinItem>({});
    // No satellites to begin with, so fireballs stay out of a test until it raises the count.
    c.turretConfig.SATELLITE =
        Items<SatelliteItem>({{"SATELLITE_COUNT", 0}, {"SATELLITE_DAMAGE", 500}, {"SATELLITE_STUN_TIME", 1}});
    c.turretLockConfig.ATK = {{{"ATK", "ATK_RANGE", "ATK_SPEED"}, 0}, {{"CRIT_CHANCE", "CRIT_PER"}, 400}};
    c.turretLockConfig.DEFENSE = {{{"HP", "REGEN"}, 0}};
    c.turretLockConfig.RESOURCE = {{{"GOLD_PER_WAVE"}, 0}};
    c.turretLockConfig.ALLIES = {{{"SATELLITE_DAMAGE", "SATELLITE_COUNT"}, 0}};
    // The kinds and the templates below use the same names in the same order, and turns refer to
    // units by these names, so a rename has to be made in all of them.
    c.enemyConfig.enemyList = {Kind("Walker", Enemy::AttackType::MELEE, 0),
                               Kind("Shooter", Enemy::AttackType::RANGE, 40),
                               Kind("Boss", Enemy::AttackType::MELEE, 0)};
    // Health and attack grow by 0.1 a wave, and every 5 waves add 2 coins a kill. At wave index 5
    // a Walker has 50 × 1.5 = 75 HP and pays 3 + 2 = 5 coins.
    c.enemyCommonConfig = {0.1f, 0.1f, 5, 2};
    c.enemyTemplates = {Template("Walker", 0, Enemy::AttackType::MELEE, false),
                        Template("Shooter", 1, Enemy::AttackType::RANGE, false),
                        Template("Boss", 2, Enemy::AttackType::MELEE, true)};
    EnemyInWorld world;
    world.worldID = 1;
    world.startCoin = 50;
    world.worldStartDelay = 3;
    for (int w = 0; w < 3; ++w)
        world.listEnemyWave.push_back({{TurnOf({"Walker", "Walker"}, 1, 2)}});
    c.worlds = {world};
    return c;
}

} // namespace battle_test
