/*
 * Turns a folder of JSON configuration files into one checked Content, throwing a ContentError at
 * the first rule broken. Load reads the enemy kinds and turret items before the lock sets, enemy
 * templates and worlds that are checked against them. Record readers call CheckFields first, so
 * that later lookups find their fields, then read typed values and test their ranges. A Where
 * travels down with the nesting, so a message can name the exact record. Worlds are the exception:
 * they are read into records first and judged afterwards by CheckWorld.
 */
#include "game/ContentLoader.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "game/TextId.h"
#include "game/UpgradeItemIndex.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <span>
#include <string_view>

namespace {
using nlohmann::json;

// Where a value sits, for the message of a rule it breaks.
struct Where {
    std::string file;
    std::string record;

    // Child("enemyList[2]") on the record EnemyConfig gives EnemyConfig.enemyList[2]. With an
    // empty record the name stands alone, so the message has no leading dot.
    Where Child(const std::string& name) const { return {file, record.empty() ? name : record + "." + name}; }
    Where Item(const std::string& name, size_t index) const {
        return Child(name + "[" + std::to_string(index) + "]");
    }
};

// Marked noreturn, so a function with a result, such as ReadAttackType, may end in a call to it
// without a return statement.
[[noreturn]] void Fail(const Where& where, const std::string& field, const std::string& problem) {
    throw ContentError(where.file, where.record, field, problem);
}

// The problem text is built by the caller even when the rule holds, so whatever it reads must be
// valid in both cases. Where that text depends on the rule having failed, or is costly in a loop,
// test first and call Fail, as CheckTurn does for unit names.
void Require(bool holds, const Where& where, const std::string& field, const std::string& problem) {
    if (!holds) Fail(where, field, problem);
}

// A record has exactly its fields: a missing one has no default and an unknown one is a typo.
void CheckFields(const json& object, const Where& where, std::initializer_list<const char*> fields) {
    // Tested first, so that a list or a number is reported as the wrong kind of value and not as a
    // record with a missing field.
    Require(object.is_object(), where, "", "must be an object");
    // Missing fields are looked for before unknown ones, so a misspelt name is reported as the
    // absence of the right one: "hpp" in place of "hp" gives "hp is missing".
    for (const char* field : fields)
        Require(object.contains(field), where, field, "is missing");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* field : fields)
            known = known || key == field;
        Require(known, where, key, "is not a field of this record");
    }
}

double ReadDouble(const json& object, const Where& where, const char* field) {
    // at() throws the JSON library's own exception for an absent key, so the caller must have
    // passed this field through CheckFields already. The same holds for the other readers that
    // take an object and a field.
    const json& value = object.at(field);
    Require(value.is_number(), where, field, "must be a number");
    const double number = value.get<double>();
    Require(std::isfinite(number), where, field, "must be a finite number");
    return number;
}

float ReadFloat(const json& object, const Where& where, const char* field) {
    const double number = ReadDouble(object, where, field);
    // The range is tested before the cast, because narrowing a double beyond the float range has
    // no defined result: 1e39 is a valid double but lies above the largest float, about 3.4e38. At
    // the other end 1e-50 becomes 0, which is why callers test "above 0" on the stored float.
    Require(std::fabs(number) <= std::numeric_limits<float>::max(), where, field, "is out of range");
    return static_cast<float>(number);
}

int32_t ReadInt(const json& object, const Where& where, const char* field) {
    const json& value = object.at(field);
    // A number written with a fraction part, even 5.0, is held as floating point and refused here.
    Require(value.is_number_integer(), where, field, "must be a whole number");
    // Large positive numbers need the unsigned comparison: 18446744073709551615 read as int64_t
    // would turn into -1 and pass the signed test. With the split it is compared as it stands and
    // refused, as is 3000000000.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    Require(fits, where, field, "must fit a 32-bit integer");
    return static_cast<int32_t>(value.get<int64_t>());
}

bool ReadBool(const json& object, const Where& where, const char* field) {
    const json& value = object.at(field);
    Require(value.is_boolean(), where, field, "must be true or false");
    return value.get<bool>();
}

std::string ReadText(const json& value, const Where& where, const std::string& field) {
    Require(value.is_string(), where, field, "must be a text");
    // Later code relies on this: ReadWorldList calls front() on the names it gets without testing
    // for an empty one.
    Require(!value.get_ref<const std::string&>().empty(), where, field, "must not be empty");
    return value.get<std::string>();
}

std::string ReadString(const json& object, const Where& where, const char* field) {
    return ReadText(object.at(field), where, field);
}

// Returns a reference into the caller's document, which must outlive its use. In Load the document
// is a temporary argument that lives until the reader taking it has returned.
const json& ReadArray(const json& object, const Where& where, const char* field) {
    const json& value = object.at(field);
    Require(value.is_array(), where, field, "must be a list");
    return value;
}

std::vector<std::string> ReadStrings(const json& object, const Where& where, const char* field) {
    std::vector<std::string> texts;
    const json& list = ReadArray(object, where, field);
    // The index goes into the field name, so a bad second entry of attSet is reported as
    // attSet[1]. An empty list passes; callers that need an entry test for it themselves.
    for (size_t i = 0; i < list.size(); ++i)
        texts.push_back(ReadText(list[i], where, std::string(field) + "[" + std::to_string(i) + "]"));
    return texts;
}

Enemy::AttackType ReadAttackType(const json& object, const Where& where, const char* field) {
    const std::string name = ReadString(object, where, field);
    if (name == "MELEE") return Enemy::AttackType::MELEE;
    if (name == "RANGE") return Enemy::AttackType::RANGE;
    Fail(where, field, "must be MELEE or RANGE, not " + name);
}

// Takes a double because both int32_t and float convert to it without loss, so one function serves
// the whole-number and the fractional fields.
void RequireNotNegative(double value, const Where& where, const char* field) {
    Require(value >= 0, where, field, "must not be negative");
}

// Values are tested right after they are read, so with several faults the message names the first
// one in this order, not in the order of the file.
Enemy ReadEnemy(const json& object, const Where& where) {
    CheckFields(object, where,
                {"enemyName", "atkType", "atk", "hp", "moveSpeed", "atkSpeed", "atkRange", "baseKillCoin",
                 "killGold", "killGoldRate"});
    Enemy enemy;
    enemy.enemyName = ReadString(object, where, "enemyName");
    enemy.atkType = ReadAttackType(object, where, "atkType");
    enemy.atk = ReadFloat(object, where, "atk");
    RequireNotNegative(enemy.atk, where, "atk");
    enemy.hp = ReadFloat(object, where, "hp");
    Require(enemy.hp > 0, where, "hp", "must be above 0");
    enemy.moveSpeed = ReadFloat(object, where, "moveSpeed");
    Require(enemy.moveSpeed > 0, where, "moveSpeed", "must be above 0, or the enemy never arrives");
    enemy.atkSpeed = ReadFloat(object, where, "atkSpeed");
    Require(enemy.atkSpeed > 0, where, "atkSpeed", "must be above 0: its first attack waits 1 / atkSpeed");
    enemy.atkRange = ReadFloat(object, where, "atkRange");
    // Zero is accepted for an enemy kind; ReadTemplate asks for more when a template of type RANGE
    // uses this kind.
    RequireNotNegative(enemy.atkRange, where, "atkRange");
    enemy.baseKillCoin = ReadInt(object, where, "baseKillCoin");
    RequireNotNegative(enemy.baseKillCoin, where, "baseKillCoin");
    enemy.killGold = ReadInt(object, where, "killGold");
    RequireNotNegative(enemy.killGold, where, "killGold");
    enemy.killGoldRate = ReadFloat(object, where, "killGoldRate");
    Require(enemy.killGoldRate >= 0 && enemy.killGoldRate <= 1, where, "killGoldRate",
            "must lie from 0 to 1");
    return enemy;
}

EnemyConfig ReadEnemyConfig(const json& root, const Where& where) {
    CheckFields(root, where, {"enemyList"});
    EnemyConfig config;
    const json& list = ReadArray(root, where, "enemyList");
    // Besides requiring content, this keeps size() - 1 in ReadTemplate's enemyID message from
    // wrapping round to a huge unsigned number.
    Require(!list.empty(), where, "enemyList", "needs at least one enemy kind");
    // The order of the file is kept, because a template's enemyID is a position in this list.
    // Inserting a kind in the middle shifts the meaning of later ids.
    for (size_t i = 0; i < list.size(); ++i)
        config.enemyList.push_back(ReadEnemy(list[i], where.Item("enemyList", i)));
    return config;
}

EnemyCommonConfig ReadEnemyCommonConfig(const json& root, const Where& where) {
    CheckFields(root, where, {"waveUpAtk", "waveUpHP", "waveCountForUpCoin", "waveUpCoin"});
    EnemyCommonConfig config;
    config.waveUpAtk = ReadFloat(root, where, "waveUpAtk");
    RequireNotNegative(config.waveUpAtk, where, "waveUpAtk");
    config.waveUpHP = ReadFloat(root, where, "waveUpHP");
    RequireNotNegative(config.waveUpHP, where, "waveUpHP");
    config.waveCountForUpCoin = ReadInt(root, where, "waveCountForUpCoin");
    Require(config.waveCountForUpCoin >= 1, where, "waveCountForUpCoin",
            "must be at least 1: kill coins are divided by it");
    config.waveUpCoin = ReadInt(root, where, "waveUpCoin");
    RequireNotNegative(config.waveUpCoin, where, "waveUpCoin");
    return config;
}

// Screens show content names through the text table, so a name without a row there would show raw.
void RequireText(const std::string& id, const Where& where, const std::string& field) {
    Require(FindTextId(id).has_value(), where, field, id + " is not a text of the text table");
}

UpgradeItemData ReadUpgradeItem(const json& object, const Where& where) {
    CheckFields(object, where,
                {"nameID", "startValue", "levelUpBase", "levelUpMulti", "maxValue", "lvlupStartCoin",
                 "lvlupBaseCoinPrice", "lvlupMultiCoinPrice", "lvlupStartGold", "lvlupBaseGoldPrice",
                 "lvlupMultiGoldPrice"});
    UpgradeItemData item;
    item.nameID = ReadString(object, where, "nameID");
    RequireText(item.nameID, where, "nameID");
    // The four curve values are tested here for being finite numbers and nothing more;
    // CheckRateItem adds sign rules for the two items that are divided by.
    item.startValue = ReadDouble(object, where, "startValue");
    item.levelUpBase = ReadDouble(object, where, "levelUpBase");
    item.levelUpMulti = ReadDouble(object, where, "levelUpMulti");
    item.maxValue = ReadDouble(object, where, "maxValue");
    // prices and priceFields run in parallel: entry i of one is filled from the field named by
    // entry i of the other. Both must be changed together and in the same order, since a swap
    // would load one price into another without an error.
    int32_t* prices[] = {&item.lvlupStartCoin, &item.lvlupBaseCoinPrice, &item.lvlupMultiCoinPrice,
                         &item.lvlupStartGold, &item.lvlupBaseGoldPrice, &item.lvlupMultiGoldPrice};
    const char* priceFields[] = {"lvlupStartCoin", "lvlupBaseCoinPrice", "lvlupMultiCoinPrice",
                                 "lvlupStartGold", "lvlupBaseGoldPrice", "lvlupMultiGoldPrice"};
    for (size_t i = 0; i < std::size(prices); ++i) {
        *prices[i] = ReadInt(object, where, priceFields[i]);
        RequireNotNegative(*prices[i], where, priceFields[i]);
    }
    return item;
}

// The battle reads the named items by position, so each must stand where its name says;
// items after them are bought and shown but read by nothing.
template <class Item>
std::vector<UpgradeItemData> ReadItems(const json& root, const Where& where, const char* category) {
    const std::span<const std::string_view> names = UpgradeItemNames<Item>();
    const json& list = ReadArray(root, where, category);
    // The length is tested before the loop because the position test below covers just the items
    // that are present. Without it a short list would pass, and the indexing in ReadTurretConfig
    // could run past its end.
    Require(list.size() >= names.size(), where, category,
            "needs at least " + std::to_string(names.size()) + " items, the battle reads them all");
    std::vector<UpgradeItemData> items;
    for (size_t i = 0; i < list.size(); ++i) {
        const Where item = where.Item(category, i);
        items.push_back(ReadUpgradeItem(list[i], item));
        // A position beyond the named items has no expected name, so an extra item may carry any
        // name that the text table knows.
        if (i < names.size())
            Require(items.back().nameID == names[i], item, "nameID",
                    items.back().nameID + " stands where the battle reads " + std::string(names[i]));
    }
    return items;
}

// A rate item is divided by, so it must stay above 0 however far it is levelled.
void CheckRateItem(const UpgradeItemData& item, const Where& where) {
    // With a positive start and no negative growth the curves in Common cannot fall below the
    // start. A start of 1 with a base of -0.1 and no multi would reach 0 at level 10.
    Require(item.startValue > 0, where, "startValue", "must be above 0: the game divides by this rate");
    Require(item.levelUpBase >= 0, where, "levelUpBase", "must not be negative: the rate would fall to 0");
    Require(item.levelUpMulti >= 0, where, "levelUpMulti", "must not be negative: the rate would fall to 0");
}

TurretConfig ReadTurretConfig(const json& root, const Where& where) {
    CheckFields(root, where, {"ATK", "HP", "COIN", "SATELLITE"});
    TurretConfig config;
    config.ATK = ReadItems<AtkItem>(root, where, "ATK");
    config.HP = ReadItems<HpItem>(root, where, "HP");
    config.COIN = ReadItems<CoinItem>(root, where, "COIN");
    config.SATELLITE = ReadItems<SatelliteItem>(root, where, "SATELLITE");
    // Rates the battle divides by, so they must stay above 0 at every level.
    const size_t atkSpeed = IndexOf(AtkItem::ATK_SPEED);
    const size_t satelliteRecovery = IndexOf(SatelliteItem::SATELLITE_STUN_TIME);
    // Indexing without a bounds test relies on ReadItems having required an entry for each name in
    // UpgradeItemNames, so the enum positions given by IndexOf must stay within those names.
    CheckRateItem(config.ATK[atkSpeed], where.Item("ATK", atkSpeed));
    CheckRateItem(config.SATELLITE[satelliteRecovery], where.Item("SATELLITE", satelliteRecovery));
    // One set serves the four categories, so a name used in ATK cannot appear again in COIN. The
    // lock sets refer to items by name and rely on this.
    std::set<std::string> names;
    const std::pair<const char*, const std::vector<UpgradeItemData>*> categories[] = {
        {"ATK", &config.ATK}, {"HP", &config.HP}, {"COIN", &config.COIN}, {"SATELLITE", &config.SATELLITE}};
    // insert().second is false when the name was there already, so the later of two equal items is
    // the one reported.
    for (const auto& [category, items] : categories)
        for (size_t i = 0; i < items->size(); ++i)
            Require(names.insert((*items)[i].nameID).second, where.Item(category, i), "nameID",
                    (*items)[i].nameID + " is already the name of another item");
    return config;
}

// Sets are bought in order, so each costs more than the one before; an item shows in one set only.
std::vector<ItemLock> ReadLocks(const json& root, const Where& where, const char* category,
                                const std::vector<UpgradeItemData>& items) {
    const json& list = ReadArray(root, where, category);
    Require(!list.empty(), where, category, "needs set 0, owned from the start");
    // known holds the names this category may use, and used collects those already placed.
    // Starting used afresh for each category is enough, because item names are unique across the
    // turret's categories.
    std::set<std::string> known, used;
    for (const UpgradeItemData& item : items)
        known.insert(item.nameID);
    std::vector<ItemLock> locks;
    for (size_t i = 0; i < list.size(); ++i) {
        const Where set = where.Item(category, i);
        CheckFields(list[i], set, {"attSet", "unlockPrice"});
        ItemLock lock;
        lock.attSet = ReadStrings(list[i], set, "attSet");
        Require(!lock.attSet.empty(), set, "attSet", "must name at least one item");
        for (size_t n = 0; n < lock.attSet.size(); ++n) {
            const std::string field = "attSet[" + std::to_string(n) + "]";
            Require(known.count(lock.attSet[n]) > 0, set, field,
                    lock.attSet[n] + " is not an item of " + category);
            Require(used.insert(lock.attSet[n]).second, set, field, lock.attSet[n] + " is already in a set");
        }
        // Set 0 is owned from the start; every later one is offered by its title and description.
        if (i > 0)
            for (const char* ending : {"_SET_NAME", "_SET_DES"})
                RequireText(lock.attSet[0] + ending, set, "attSet[0]");
        lock.unlockPrice = ReadInt(list[i], set, "unlockPrice");
        RequireNotNegative(lock.unlockPrice, set, "unlockPrice");
        // locks.back() is still the set before, because the current one is appended at the end of
        // the loop body. Equal prices fail too: 0, 100, 100 is refused at set 2, while set 0 may
        // cost 0.
        if (i > 0)
            Require(lock.unlockPrice > locks.back().unlockPrice, set, "unlockPrice",
                    "must be above the price of the set before");
        locks.push_back(std::move(lock));
    }
    return locks;
}

// Needs the turret configuration already read, since its item lists say which names a set may
// hold.
TurretLockConfig ReadTurretLockConfig(const json& root, const Where& where, const TurretConfig& turret) {
    CheckFields(root, where, {"ATK", "DEFENSE", "RESOURCE", "ALLIES"});
    TurretLockConfig config;
    config.ATK = ReadLocks(root, where, "ATK", turret.ATK);
    // The lock file names its categories differently from the turret file: DEFENSE draws on HP,
    // RESOURCE on COIN and ALLIES on SATELLITE. A wrong pairing would refuse valid item names.
    config.DEFENSE = ReadLocks(root, where, "DEFENSE", turret.HP);
    config.RESOURCE = ReadLocks(root, where, "RESOURCE", turret.COIN);
    config.ALLIES = ReadLocks(root, where, "ALLIES", turret.SATELLITE);
    return config;
}

EnemyTemplateData ReadTemplate(const json& object, const Where& where, const EnemyConfig& enemies,
                               double turretRange) {
    CheckFields(object, where,
                {"name", "enemyID", "isBoss", "currentType", "attackSpeed", "colliderWidth", "colliderHeight",
                 "sprite", "projectileSprite"});
    EnemyTemplateData data;
    data.name = ReadString(object, where, "name");
    data.enemyID = ReadInt(object, where, "enemyID");
    // This must come before the RANGE test, which uses enemyID to index enemyList. With three
    // kinds, 0 to 2 pass; a negative id is stopped by the first comparison, before the cast makes
    // it a large unsigned number.
    Require(data.enemyID >= 0 && static_cast<size_t>(data.enemyID) < enemies.enemyList.size(), where,
            "enemyID", "must index enemyList (0 to " + std::to_string(enemies.enemyList.size() - 1) + ")");
    data.isBoss = ReadBool(object, where, "isBoss");
    data.currentType = ReadAttackType(object, where, "currentType");
    // The template's own currentType decides here, not the atkType of its kind, so a kind with
    // atkRange 0 is still usable by MELEE templates.
    if (data.currentType == Enemy::AttackType::RANGE) {
        const float range = enemies.enemyList[data.enemyID].atkRange;
        // Both comparisons are strict: against a starting turret range of 5, an atkRange of 4.5
        // passes, while 0 and 5 are refused.
        Require(range > 0 && range < turretRange, where, "currentType",
                "RANGE needs its kind's atkRange above 0 and below the turret's starting range");
    }
    data.attackSpeed = ReadFloat(object, where, "attackSpeed");
    // A larger value means slower attacks, the opposite of atkSpeed in an enemy kind, where the
    // wait is 1 / atkSpeed.
    Require(data.attackSpeed > 0, where, "attackSpeed", "must be above 0 seconds between attacks");
    data.colliderWidth = ReadFloat(object, where, "colliderWidth");
    Require(data.colliderWidth > 0, where, "colliderWidth", "must be above 0");
    data.colliderHeight = ReadFloat(object, where, "colliderHeight");
    Require(data.colliderHeight > 0, where, "colliderHeight", "must be above 0");
    data.sprite = ReadString(object, where, "sprite");
    // Read without ReadString, which would refuse the empty text that a melee template must have.
    const json& projectile = object.at("projectileSprite");
    Require(projectile.is_string(), where, "projectileSprite", "must be a text");
    data.projectileSprite = projectile.get<std::string>();
    const bool ranged = data.currentType == Enemy::AttackType::RANGE;
    // The rule holds when exactly one is true: the template is ranged, or the sprite text is
    // empty. So ranged with a name passes, melee with an empty text passes, and the two other
    // pairings fail.
    Require(ranged != data.projectileSprite.empty(), where, "projectileSprite",
            ranged ? "must name what a ranged enemy launches" : "must be empty for a melee enemy");
    return data;
}

std::vector<EnemyTemplateData> ReadTemplates(const json& root, const Where& where, const EnemyConfig& enemies,
                                             const TurretConfig& turret) {
    CheckFields(root, where, {"templates"});
    const json& list = ReadArray(root, where, "templates");
    Require(!list.empty(), where, "templates", "needs at least one enemy template");
    std::vector<EnemyTemplateData> templates;
    // Worlds refer to templates by name, so two templates with one name would leave a unit's
    // meaning open.
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const Where item = where.Item("templates", i);
        templates.push_back(
            ReadTemplate(list[i], item, enemies, turret.ATK[IndexOf(AtkItem::ATK_RANGE)].startValue));
        Require(names.insert(templates.back().name).second, item, "name",
                "is already the name of another template");
    }
    return templates;
}

// A count of units is whole decimal text, as the world file reader writes it.
int64_t ParseCount(const std::string& text, const Where& where, const std::string& field) {
    int64_t count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is not part of the number, so "3x" yields 3
    // with end short of the text and is refused. A leading space or plus sign and a number beyond
    // 64 bits give an error, and "-1" parses but fails count >= 0. The int32 cap keeps the 64-bit
    // sum in CheckTurn far from overflow.
    Require(error == std::errc() && end == text.data() + text.size() && count >= 0 &&
                count <= std::numeric_limits<int32_t>::max(),
            where, field, "must be a whole number of units, not " + text);
    return count;
}

// Checks the shape and the types; the intervals, counts and unit names are left to CheckTurn,
// which needs the template names.
Turn ReadTurn(const json& object, const Where& where) {
    CheckFields(object, where, {"listUnitRow", "listUnit", "minInterval", "maxInterval", "turnStartDelay"});
    Turn turn;
    turn.listUnitRow = ReadStrings(object, where, "listUnitRow");
    turn.listUnit = ReadStrings(object, where, "listUnit");
    turn.minInterval = ReadFloat(object, where, "minInterval");
    turn.maxInterval = ReadFloat(object, where, "maxInterval");
    turn.turnStartDelay = ReadFloat(object, where, "turnStartDelay");
    return turn;
}

EnemyInWorld ReadWorld(const json& root, const Where& where) {
    CheckFields(root, where, {"worldID", "worldStartDelay", "startCoin", "loopWave", "listEnemyWave"});
    EnemyInWorld world;
    world.worldID = ReadInt(root, where, "worldID");
    world.worldStartDelay = ReadInt(root, where, "worldStartDelay");
    world.startCoin = ReadInt(root, where, "startCoin");
    world.loopWave = ReadInt(root, where, "loopWave");
    // Both nested lists may be empty at this point. CheckWorld later demands at least one wave,
    // and at least one unit in each wave.
    const json& waves = ReadArray(root, where, "listEnemyWave");
    for (size_t w = 0; w < waves.size(); ++w) {
        const Where wave = where.Item("listEnemyWave", w);
        CheckFields(waves[w], wave, {"listEnemyTurn"});
        Wave record;
        const json& turns = ReadArray(waves[w], wave, "listEnemyTurn");
        for (size_t t = 0; t < turns.size(); ++t)
            record.listEnemyTurn.push_back(ReadTurn(turns[t], wave.Item("listEnemyTurn", t)));
        world.listEnemyWave.push_back(std::move(record));
    }
    return world;
}

void CheckTurn(const Turn& turn, const Where& where, const std::set<std::string>& templateNames) {
    // The rows must add up to the units listed: listUnitRow of "2" and "3" needs five names in
    // listUnit. A turn with both lists empty gives 0 = 0 and passes.
    int64_t counted = 0;
    for (size_t r = 0; r < turn.listUnitRow.size(); ++r)
        counted += ParseCount(turn.listUnitRow[r], where, "listUnitRow[" + std::to_string(r) + "]");
    Require(counted == static_cast<int64_t>(turn.listUnit.size()), where, "listUnit",
            "holds " + std::to_string(turn.listUnit.size()) + " units but listUnitRow counts " +
                std::to_string(counted));
    for (size_t u = 0; u < turn.listUnit.size(); ++u)
        if (templateNames.count(turn.listUnit[u]) == 0)
            Fail(where, "listUnit[" + std::to_string(u) + "]",
                 turn.listUnit[u] + " is not an enemy template");
    // ReadFloat has already refused non-finite numbers from a file, but CheckWorld accepts a
    // finished record that need not have come through it. Infinity would otherwise pass the test
    // against 0.
    Require(std::isfinite(turn.minInterval) && turn.minInterval >= 0, where, "minInterval",
            "must not be negative");
    Require(std::isfinite(turn.maxInterval) && turn.maxInterval >= 0, where, "maxInterval",
            "must not be negative");
    // Equal bounds are allowed and describe a fixed interval.
    Require(turn.minInterval <= turn.maxInterval, where, "minInterval", "must not be above maxInterval");
    Require(std::isfinite(turn.turnStartDelay) && turn.turnStartDelay >= 0, where, "turnStartDelay",
            "must not be negative");
}

// Play order of the world files: plain names inside worlds/, so no entry reaches outside the folder.
std::vector<std::string> ReadWorldList(const json& root, const Where& where) {
    CheckFields(root, where, {"worlds"});
    std::vector<std::string> names = ReadStrings(root, where, "worlds");
    Require(!names.empty(), where, "worlds", "needs at least one world");
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // Separators of either style are refused, so "../w1.json" and "a\\w1.json" fail while
        // "w1.json" passes. The length 5 is that of ".json", so something must stand before the
        // ending.
        const bool plain = name.find_first_of("/\\") == std::string::npos && name.front() != '.' &&
                           name.size() > 5 && name.ends_with(".json");
        Require(plain, where, "worlds[" + std::to_string(i) + "]",
                name + " must be a plain .json file name inside worlds/");
    }
    return names;
}

std::vector<std::string> TemplateNames(const std::vector<EnemyTemplateData>& templates) {
    std::vector<std::string> names;
    for (const EnemyTemplateData& data : templates)
        names.push_back(data.name);
    return names;
}
} // namespace

// Just stores the folder; files are opened when Load runs, so a wrong path shows up there as a
// ContentError.
ContentLoader::ContentLoader(std::filesystem::path configFolder) : folder_(std::move(configFolder)) {}

// A fault in a file throws out of here, so the caller gets either a complete Content or none. The
// order of the steps matters: later ones take the enemy kinds, turret items or templates read
// before them.
ContentLoader::Content ContentLoader::Load() const {
    Content content;
    content.enemyConfig =
        ReadEnemyConfig(ReadFile("enemies.json"), {FileName("enemies.json"), "EnemyConfig"});
    content.enemyCommonConfig = ReadEnemyCommonConfig(ReadFile("enemy_common.json"),
                                                      {FileName("enemy_common.json"), "EnemyCommonConfig"});
    content.turretConfig =
        ReadTurretConfig(ReadFile("turret.json"), {FileName("turret.json"), "TurretConfig"});
    content.turretLockConfig =
        ReadTurretLockConfig(ReadFile("turret_lock.json"), {FileName("turret_lock.json"), "TurretLockConfig"},
                             content.turretConfig);
    // The empty record makes messages start at the list itself, as in templates[0].name, where the
    // other files put a record name in front.
    content.enemyTemplates =
        ReadTemplates(ReadFile("enemy_templates.json"), {FileName("enemy_templates.json"), ""},
                      content.enemyConfig, content.turretConfig);
    content.worlds = LoadWorlds(TemplateNames(content.enemyTemplates));
    return content;
}

std::vector<EnemyInWorld> ContentLoader::LoadWorlds(const std::vector<std::string>& templateNames) const {
    const std::string listFile = FileName("worlds.json");
    const std::vector<std::string> names = ReadWorldList(ReadFile("worlds.json"), {listFile, ""});
    std::vector<EnemyInWorld> worlds;
    // Shared by all the worlds of the list, so a number is refused when it comes up a second time.
    // Listing the same file twice fails for this reason as well.
    std::set<int32_t> ids;
    for (const std::string& name : names) {
        const std::filesystem::path relative = std::filesystem::path("worlds") / name;
        const std::string file = FileName(relative);
        // The world is appended before it is checked, and back() then refers to it in both checks.
        // A failure throws, so the half-checked list is not returned.
        worlds.push_back(ReadWorld(ReadFile(relative), {file, "EnemyInWorld"}));
        CheckWorld(worlds.back(), file, "EnemyInWorld", templateNames);
        Require(ids.insert(worlds.back().worldID).second, {file, "EnemyInWorld"}, "worldID",
                "is already the number of another world");
    }
    return worlds;
}

// Works on a finished record and reads no member of the loader, so a world can be checked without
// its JSON. file and recordPrefix serve the messages alone, and templateNames must hold the names
// that units may use.
void ContentLoader::CheckWorld(const EnemyInWorld& world, const std::string& file,
                               const std::string& recordPrefix,
                               const std::vector<std::string>& templateNames) {
    const Where where{file, recordPrefix};
    // Copied into a set because CheckTurn looks up the name of each unit in the world.
    const std::set<std::string> known(templateNames.begin(), templateNames.end());
    RequireNotNegative(world.worldStartDelay, where, "worldStartDelay");
    RequireNotNegative(world.startCoin, where, "startCoin");
    Require(!world.listEnemyWave.empty(), where, "listEnemyWave", "needs at least one wave");
    for (size_t w = 0; w < world.listEnemyWave.size(); ++w) {
        const Wave& wave = world.listEnemyWave[w];
        const Where waveWhere = where.Item("listEnemyWave", w);
        // Counted over the whole wave, so a turn without units is accepted as long as another turn
        // of the same wave has some.
        size_t units = 0;
        for (size_t t = 0; t < wave.listEnemyTurn.size(); ++t) {
            CheckTurn(wave.listEnemyTurn[t], waveWhere.Item("listEnemyTurn", t), known);
            units += wave.listEnemyTurn[t].listUnit.size();
        }
        Require(units > 0, waveWhere, "listEnemyTurn", "a wave needs at least one unit");
    }
}

// The parser's account of the broken spot goes into the error, and the file is named by the same
// joined path it is opened with.
nlohmann::json ContentLoader::ReadFile(const std::filesystem::path& relative) const {
    return ReadContentJsonExplained(folder_ / relative, FileName(relative));
}

std::string ContentLoader::FileName(const std::filesystem::path& relative) const {
    // Joining with an absolute path would discard folder_, so callers pass paths relative to the
    // configuration folder, such as worlds/w1.json.
    return (folder_ / relative).string();
}
