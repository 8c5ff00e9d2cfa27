/*
 * Checks the configuration content from two sides: the shipped folder must load and obey the
 * game's balance rules, and damaged copies of it must be refused with an error that points at the
 * fault. The shipped tests load the real folder and compare items, unlock sets, enemies and worlds
 * with each other. The broken tests let BrokenContent copy that folder, damage one file by
 * patching, replacing, removing or overflowing a number, and then load the copy to catch the
 * ContentError. File, record and field of that error are compared with the expected place, so
 * renaming a record or reordering a list also changes what these tests expect.
 */
#include "game/ContentLoader.h"

#include "game/Common.h"
#include "game/ContentError.h"
#include "game/UpgradeItemIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Both roots are macros that the build must define; the shipped folder is only read here, and
// changes go to a temporary copy.
const fs::path kShipped = fs::path(LT_ASSETS_DIR) / "config";
const fs::path kFixtures = fs::path(LT_TEST_DATA_DIR) / "config";

// Reads the folder anew on each call, so tests share no loaded state. A ContentError thrown here
// fails the calling test.
ContentLoader::Content LoadShipped() {
    return ContentLoader(kShipped).Load();
}

std::vector<std::string> Names(const std::vector<UpgradeItemData>& items) {
    std::vector<std::string> names;
    for (const UpgradeItemData& item : items)
        names.push_back(item.nameID);
    return names;
}

// Turns the names declared for an item enum into strings, in index order, so that they compare
// directly with the result of Names. The range constructor is needed because a string_view does
// not convert to a string implicitly.
template <class Item> std::vector<std::string> NamedPositions() {
    const std::span<const std::string_view> names = UpgradeItemNames<Item>();
    return {names.begin(), names.end()};
}

// Merges the sets of one category. A name that stands in two sets appears once, so the result
// tells whether an item is on sale but not how often.
std::set<std::string> NamesInSets(const std::vector<ItemLock>& sets) {
    std::set<std::string> names;
    for (const ItemLock& set : sets)
        names.insert(set.attSet.begin(), set.attSet.end());
    return names;
}

// Returns the first set that holds the name, or -1 when none does. Sets are unlocked by position,
// so the index is what the callers compare.
int SetIndexOf(const std::vector<ItemLock>& sets, const std::string& name) {
    for (size_t i = 0; i < sets.size(); ++i)
        if (std::count(sets[i].attSet.begin(), sets[i].attSet.end(), name) > 0) return static_cast<int>(i);
    return -1;
}

TEST(ContentLoaderTest, ShippedContentLoads) {
    EXPECT_NO_THROW(LoadShipped());
}

TEST(ContentLoaderTest, ShippedItemsStandAtTheIndexesTheBattleReads) {
    const ContentLoader::Content content = LoadShipped();
    // Comparing whole lists checks length and order together: one item inserted in the middle
    // would shift those behind it and make the battle read the wrong record.
    EXPECT_EQ(Names(content.turretConfig.ATK), NamedPositions<AtkItem>());
    EXPECT_EQ(Names(content.turretConfig.HP), NamedPositions<HpItem>());
    EXPECT_EQ(Names(content.turretConfig.COIN), NamedPositions<CoinItem>());
    EXPECT_EQ(Names(content.turretConfig.SATELLITE), NamedPositions<SatelliteItem>());
}

TEST(ContentLoaderTest, ShippedSetsSellOnlyUpgradesThatAct) {
    const TurretLockConfig locks = LoadShipped().turretLockConfig;
    // These are lower bounds, so content can grow without touching the test.
    EXPECT_GE(locks.ATK.size(), 6u);
    EXPECT_GE(locks.DEFENSE.size(), 4u);
    EXPECT_GE(locks.RESOURCE.size(), 2u);
    EXPECT_GE(locks.ALLIES.size(), 2u);
    for (const char* inert : {"BOUNCE_CHANCE", "BOUNCE_PER", "BOUNCE_TARGET", "STUN_CHANCE", "STUN_TIME",
                              "KNOCK_BACK_CHANCE", "DEAD_HIT_CHANCE"})
        EXPECT_EQ(NamesInSets(locks.ATK).count(inert), 0u) << inert << " is read by no battle rule";
    // The slow roll only acts once the attack unlock level is above 1.
    EXPECT_GE(SetIndexOf(locks.ATK, "SLOW_CHANCE"), 2);
    // Equality alone would also hold if both names were missing and gave -1; the check above rules
    // that out by asking for at least 2.
    EXPECT_EQ(SetIndexOf(locks.ATK, "SLOW_PER"), SetIndexOf(locks.ATK, "SLOW_CHANCE"));
    for (const char* basic : {"ATK", "ATK_RANGE", "ATK_SPEED"})
        EXPECT_EQ(SetIndexOf(locks.ATK, basic), 0) << basic;
    for (const char* basic : {"HP", "REGEN"})
        EXPECT_EQ(SetIndexOf(locks.DEFENSE, basic), 0) << basic;
}

TEST(ContentLoaderTest, ShippedSetsOfferedForSaleHaveTheirTexts) {
    // Kept by hand, so a new set title has to be added here together with its text. Some names on
    // the list are for items that must not be sold; the test of the inert upgrades keeps those
    // out, not this one.
    const std::set<std::string> withTexts = {"CRIT_CHANCE",
                                             "SLOW_CHANCE",
                                             "RANGER_BONUS",
                                             "DOUBLE_SHOT_CHANCE",
                                             "MULTI_SHOT_CHANCE",
                                             "BOUNCE_CHANCE",
                                             "STUN_CHANCE",
                                             "KNOCK_BACK_CHANCE",
                                             "DEAD_HIT_CHANCE",
                                             "DAMAGE_RESISTANCE",
                                             "DODGE",
                                             "DAMAGE_RETURN_CHANCE",
                                             "SHIELD",
                                             "LIFE_LEAK",
                                             "COIN_PER_WAVE",
                                             "GOLD_PER_WAVE",
                                             "BOSS_GOLD",
                                             "DISCOUNT",
                                             "SATELLITE_COUNT",
                                             "BOOM_COUNT"};
    const TurretLockConfig locks = LoadShipped().turretLockConfig;
    // Starts at 1 because the first set of a category is not looked up here. The first name in a
    // set acts as its title, so attSet must not be empty when front() is called.
    for (const auto* category : {&locks.ATK, &locks.DEFENSE, &locks.RESOURCE, &locks.ALLIES})
        for (size_t i = 1; i < category->size(); ++i)
            EXPECT_EQ(withTexts.count((*category)[i].attSet.front()), 1u) << (*category)[i].attSet.front();
}

TEST(ContentLoaderTest, ShippedItemsThatActAreAllOnSale) {
    const ContentLoader::Content content = LoadShipped();
    const TurretLockConfig& locks = content.turretLockConfig;
    const std::set<std::string> inert = {"BOUNCE_CHANCE",  "BOUNCE_PER", "BOUNCE_TARGET",
                                         "STUN_CHANCE",    "STUN_TIME",  "KNOCK_BACK_CHANCE",
                                         "DEAD_HIT_CHANCE"};
    // Pairs each item list with the unlock sets of the same category. The pairs hold pointers into
    // content, which therefore has to stay alive for the whole loop.
    const std::pair<const std::vector<UpgradeItemData>*, const std::vector<ItemLock>*> categories[] = {
        {&content.turretConfig.ATK, &locks.ATK},
        {&content.turretConfig.HP, &locks.DEFENSE},
        {&content.turretConfig.COIN, &locks.RESOURCE},
        {&content.turretConfig.SATELLITE, &locks.ALLIES}};
    // Works in both directions: an item that acts must be found in its own category's sets, and an
    // inert one must be absent. An item sold under another category counts as missing.
    for (const auto& [items, sets] : categories)
        for (const UpgradeItemData& item : *items)
            EXPECT_EQ(NamesInSets(*sets).count(item.nameID), inert.count(item.nameID) == 0 ? 1u : 0u)
                << item.nameID;
}

// Every level bought must be felt: values and prices climb, and the first levels are cheap
// enough to buy during a first run.
TEST(ContentLoaderTest, ShippedUpgradesGrowWithEveryLevel) {
    const TurretConfig turret = LoadShipped().turretConfig;
    // The flag selects the attack formulas, which only the ATK list uses; the other three lists
    // follow the hp formulas.
    const std::pair<const std::vector<UpgradeItemData>*, bool> categories[] = {
        {&turret.ATK, true}, {&turret.HP, false}, {&turret.COIN, false}, {&turret.SATELLITE, false}};
    for (const auto& category : categories)
        for (const UpgradeItemData& c : *category.first)
            for (int32_t level = 0; level < 60; ++level) {
                const bool attackCurve = category.second;
                // On the hp curve the step from level 0 to 1 is levelUpBase alone, since the
                // triangular part starts at level 2. An item with a base of 0 would fail there
                // even with a positive multiplier.
                const auto value = [&](int32_t l) {
                    return attackCurve
                               ? Common::CalTurretAttackValue(c.startValue, c.levelUpBase, l, c.levelUpMulti)
                               : Common::CalTurretHpValue(c.startValue, c.levelUpBase, l, c.levelUpMulti);
                };
                const auto gold = [&](int32_t l) {
                    return attackCurve ? Common::CalTurretAttackPrice(c.lvlupStartGold, c.lvlupBaseGoldPrice,
                                                                      l, c.lvlupMultiGoldPrice)
                                       : Common::CalTurretHpPrice(c.lvlupStartGold, c.lvlupBaseGoldPrice, l,
                                                                  c.lvlupMultiGoldPrice);
                };
                // The last round compares level 60 with 59. The assertion leaves the test at the
                // first flat step, so one bad item does not print a failure for each of its
                // levels.
                ASSERT_GT(value(level + 1), value(level)) << c.nameID << " level " << level;
                // A price that reached the INT32_MAX cap within these levels would stop rising and
                // fail here as well.
                ASSERT_GT(gold(level + 1), gold(level)) << c.nameID << " level " << level;
            }
}

TEST(ContentLoaderTest, ShippedEnemiesCoverEveryRole) {
    const ContentLoader::Content content = LoadShipped();
    EXPECT_GE(content.enemyConfig.enemyList.size(), 6u);
    size_t melee = 0, ranged = 0, bosses = 0;
    for (const EnemyTemplateData& data : content.enemyTemplates) {
        // The conditions are added as 0 or 1. Bosses are left out of the melee count only, so a
        // ranged boss counts both as ranged and as a boss.
        melee += data.currentType == Enemy::AttackType::MELEE && !data.isBoss;
        ranged += data.currentType == Enemy::AttackType::RANGE;
        bosses += data.isBoss;
    }
    EXPECT_GE(melee, 2u);
    EXPECT_GE(ranged, 1u);
    EXPECT_GE(bosses, 1u);
}

// Counts units over all turns of a wave, which serves as the measure of difficulty in the world
// test.
size_t UnitsOf(const Wave& wave) {
    size_t units = 0;
    for (const Turn& turn : wave.listEnemyTurn)
        units += turn.listUnit.size();
    return units;
}

TEST(ContentLoaderTest, ShippedWorldsRiseInDifficultyAndHaveBosses) {
    const ContentLoader::Content content = LoadShipped();
    // Waves refer to units by template name, so the boss flag has to be looked up through this
    // set.
    std::set<std::string> bossNames;
    for (const EnemyTemplateData& data : content.enemyTemplates)
        if (data.isBoss) bossNames.insert(data.name);
    ASSERT_GE(content.worlds.size(), 5u);
    for (size_t w = 0; w < content.worlds.size(); ++w) {
        const EnemyInWorld& world = content.worlds[w];
        // World ids start at 1 and follow the list order: the entry at index 0 must have id 1.
        EXPECT_EQ(world.worldID, static_cast<int32_t>(w + 1));
        // Must be an assertion that leaves the test, because front() and back() below are
        // undefined on an empty list.
        ASSERT_GE(world.listEnemyWave.size(), 20u);
        EXPECT_GT(UnitsOf(world.listEnemyWave.back()), UnitsOf(world.listEnemyWave.front()));
        size_t bossWaves = 0;
        // Counts waves, not bosses: a wave with three boss units in two turns adds 1, because
        // any_of gives a single yes or no.
        for (const Wave& wave : world.listEnemyWave)
            bossWaves +=
                std::any_of(wave.listEnemyTurn.begin(), wave.listEnemyTurn.end(), [&](const Turn& turn) {
                    return std::any_of(turn.listUnit.begin(), turn.listUnit.end(),
                                       [&](const std::string& unit) { return bossNames.count(unit) > 0; });
                });
        EXPECT_GE(bossWaves, 2u) << "world " << world.worldID;
        // The first world has no predecessor; later ones must beat the one before in start coins
        // and in the size of their opening wave.
        if (w > 0) {
            EXPECT_GT(world.startCoin, content.worlds[w - 1].startCoin);
            EXPECT_GT(UnitsOf(world.listEnemyWave.front()),
                      UnitsOf(content.worlds[w - 1].listEnemyWave.front()));
        }
    }
}

// A copy of the shipped folder in which one file is broken.
class BrokenContent {
public:
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the path is the same each time, so two objects must not exist at once. Clearing
    // first removes what an interrupted run with the same id may have left.
    BrokenContent() : folder_(fs::temp_directory_path() / ("lt_content_" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::copy(kShipped, folder_, fs::copy_options::recursive);
    }
    ~BrokenContent() { fs::remove_all(folder_); }

    // A fixture names its target under "file" and holds a JSON Patch under "patch". A missing key
    // or a patch path that does not fit throws, so an outdated fixture fails its test instead of
    // leaving the file unchanged.
    void Patch(const fs::path& fixture) {
        const json description = ReadJson(fixture);
        const fs::path target = folder_ / description.at("file").get<std::string>();
        // The patched text is complete before Write opens and truncates the same file.
        Write(target, ReadJson(target).patch(description.at("patch")).dump(2));
    }
    // Copies the source byte for byte without parsing it. Patch cannot produce malformed JSON,
    // since it writes the dump of a parsed document. Without the overwrite option, copy_file would
    // fail on the file already there.
    void Replace(const std::string& file, const fs::path& source) {
        fs::copy_file(source, folder_ / file, fs::copy_options::overwrite_existing);
    }
    // Removing a name that does not exist does nothing, so a misspelt file shows up later, when
    // Error finds that the content still loads.
    void Remove(const std::string& file) { fs::remove(folder_ / file); }
    // The file's first number becomes one too large for a double.
    void OverflowFirstNumber(const std::string& file) {
        std::ifstream in(folder_ / file);
        // The extra parentheses keep this from being read as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Found by hand: std::regex trips a false maybe-uninitialized warning of GCC 12 when optimised.
        for (size_t at = text.find(": "); at != std::string::npos; at = text.find(": ", at + 1)) {
            size_t start = at + 2;
            if (start < text.size() && text[start] == '-') ++start;
            // Skips values that are texts, lists or objects. Numbers inside a list are not found
            // either, because they do not directly follow a colon and a space.
            if (start >= text.size() || !std::isdigit(static_cast<unsigned char>(text[start]))) continue;
            // When no other character follows the digits, find_first_not_of gives npos, which min
            // turns into the text's length.
            const size_t end = std::min(text.find_first_not_of("0123456789.", start), text.size());
            // Cutting at the colon drops a minus sign as well: "hp": -12.5, becomes "hp": 1e400,
            // and the rest of the file stays as it was.
            Write(folder_ / file, text.substr(0, at) + ": 1e400" + text.substr(end));
            return;
        }
        ADD_FAILURE() << file << " holds no number";
    }

    // Loads the damaged folder and hands back the error. Only ContentError is caught, so a JSON or
    // file system exception that the loader let through would escape and fail the test.
    ContentError Error() const {
        try {
            ContentLoader(folder_).Load();
        } catch (const ContentError& error) {
            return error;
        }
        // Records the failure without leaving the test; the empty error returned next then fails
        // the caller's comparisons too.
        ADD_FAILURE() << "the broken content loaded";
        return ContentError("", "", "", "");
    }

private:
    static json ReadJson(const fs::path& file) {
        std::ifstream stream(file);
        return json::parse(stream);
    }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // loader opens it.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path folder_;
};

// The fixture is a file name without its extension, file is only the end of the reported path, and
// record and field must match exactly.
struct BrokenCase {
    const char* fixture;
    const char* file;
    const char* record;
    const char* field;
};

// GoogleTest uses this to print the parameter; the fixture name is enough to find the row and its
// patch.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.fixture;
}

class BrokenContentTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, StopsWithFileRecordAndField) {
    const BrokenCase& c = GetParam();
    BrokenContent content;
    content.Patch(kFixtures / "broken" / (std::string(c.fixture) + ".json"));
    const ContentError error = content.Error();
    // The loader is given a full temporary path that changes with the process, so only the end of
    // the reported one is compared.
    EXPECT_TRUE(error.file().ends_with(c.file)) << error.what();
    EXPECT_EQ(error.record(), c.record) << error.what();
    EXPECT_EQ(error.field(), c.field) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos);
}

// Indexes count from zero, so TurretConfig.ATK[2] is the third attack item, and a field can carry
// an index of its own, as in listUnit[2]. An empty record stands for a fault reported directly at
// the top of the file. One load yields one error, so a fixture that broke a second rule could end
// up reporting a different place.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenContentTest,
    testing::Values(
        BrokenCase{"wave_count_zero", "enemy_common.json", "EnemyCommonConfig", "waveCountForUpCoin"},
        BrokenCase{"wave_count_negative", "enemy_common.json", "EnemyCommonConfig", "waveCountForUpCoin"},
        BrokenCase{"atk_speed_zero", "turret.json", "TurretConfig.ATK[2]", "startValue"},
        BrokenCase{"atk_speed_falling", "turret.json", "TurretConfig.ATK[2]", "levelUpMulti"},
        BrokenCase{"satellite_recovery_zero", "turret.json", "TurretConfig.SATELLITE[2]", "startValue"},
        BrokenCase{"satellite_recovery_falling", "turret.json", "TurretConfig.SATELLITE[2]", "levelUpBase"},
        BrokenCase{"duplicate_name", "turret.json", "TurretConfig.HP[3]", "nameID"},
        BrokenCase{"attack_speed_swapped", "turret.json", "TurretConfig.ATK[2]", "nameID"},
        BrokenCase{"resource_items_swapped", "turret.json", "TurretConfig.COIN[0]", "nameID"},
        BrokenCase{"too_few_attack_items", "turret.json", "TurretConfig", "ATK"},
        BrokenCase{"price_not_whole", "turret.json", "TurretConfig.ATK[0]", "lvlupStartGold"},
        BrokenCase{"price_negative", "turret.json", "TurretConfig.COIN[1]", "lvlupBaseCoinPrice"},
        BrokenCase{"wave_without_units", "world1.json", "EnemyInWorld.listEnemyWave[2]", "listEnemyTurn"},
        BrokenCase{"interval_reversed", "world1.json", "EnemyInWorld.listEnemyWave[0].listEnemyTurn[1]",
                   "minInterval"},
        BrokenCase{"negative_delay", "world1.json", "EnemyInWorld.listEnemyWave[3].listEnemyTurn[0]",
                   "turnStartDelay"},
        BrokenCase{"unknown_template", "world1.json", "EnemyInWorld.listEnemyWave[1].listEnemyTurn[0]",
                   "listUnit[2]"},
        BrokenCase{"unit_count_mismatch", "world1.json", "EnemyInWorld.listEnemyWave[0].listEnemyTurn[0]",
                   "listUnit"},
        BrokenCase{"count_not_whole", "world1.json", "EnemyInWorld.listEnemyWave[0].listEnemyTurn[0]",
                   "listUnitRow[1]"},
        BrokenCase{"duplicate_world_id", "world2.json", "EnemyInWorld", "worldID"},
        BrokenCase{"world_outside_folder", "worlds.json", "", "worlds[0]"},
        BrokenCase{"template_bad_enemy_id", "enemy_templates.json", "templates[2]", "enemyID"},
        BrokenCase{"template_duplicate_name", "enemy_templates.json", "templates[4]", "name"},
        BrokenCase{"ranged_out_of_reach", "enemy_templates.json", "templates[4]", "currentType"},
        BrokenCase{"projectile_on_melee", "enemy_templates.json", "templates[0]", "projectileSprite"},
        BrokenCase{"projectile_missing_on_ranged", "enemy_templates.json", "templates[5]",
                   "projectileSprite"},
        BrokenCase{"enemy_hp_zero", "enemies.json", "EnemyConfig.enemyList[0]", "hp"},
        BrokenCase{"gold_rate_above_one", "enemies.json", "EnemyConfig.enemyList[2]", "killGoldRate"},
        BrokenCase{"missing_field", "enemies.json", "EnemyConfig.enemyList[1]", "moveSpeed"},
        BrokenCase{"unknown_field", "enemies.json", "EnemyConfig.enemyList[1]", "speed"},
        BrokenCase{"wrong_type", "enemies.json", "EnemyConfig.enemyList[4]", "atk"},
        BrokenCase{"unknown_attack_type", "enemies.json", "EnemyConfig.enemyList[0]", "atkType"},
        BrokenCase{"lock_unknown_item", "turret_lock.json", "TurretLockConfig.DEFENSE[1]", "attSet[0]"},
        BrokenCase{"lock_item_twice", "turret_lock.json", "TurretLockConfig.ATK[3]", "attSet[2]"},
        BrokenCase{"lock_price_not_rising", "turret_lock.json", "TurretLockConfig.ATK[2]", "unlockPrice"},
        BrokenCase{"lock_item_of_other_category", "turret_lock.json", "TurretLockConfig.ALLIES[1]",
                   "attSet[0]"},
        BrokenCase{"name_not_a_text", "turret.json", "TurretConfig.ATK[19]", "nameID"},
        BrokenCase{"set_title_not_a_text", "turret_lock.json", "TurretLockConfig.ATK[1]", "attSet[0]"}));

// Swapped items load as valid numbers, so only their names can show the swap.
TEST(ContentLoaderTest, SwappedItemsNameWhatStandsWhereAndWhatBelongsThere) {
    BrokenContent content;
    content.Patch(kFixtures / "broken" / "attack_speed_swapped.json");
    const std::string message = content.Error().what();
    // Both names must appear: the one found at the position and the one expected there.
    EXPECT_NE(message.find("RANGER_BONUS"), std::string::npos) << message;
    EXPECT_NE(message.find("ATK_SPEED"), std::string::npos) << message;
}

TEST(ContentLoaderTest, MalformedJsonNamesTheFile) {
    BrokenContent content;
    // The file cannot be parsed, so there is no record or field to check, only the file name and
    // the reason.
    content.Replace("enemy_common.json", kFixtures / "malformed" / "enemy_common.json");
    const ContentError error = content.Error();
    EXPECT_TRUE(error.file().ends_with("enemy_common.json"));
    EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos) << error.what();
}

class OverflowingNumberTest : public testing::TestWithParam<const char*> {};

// 1e400 is correct JSON grammar, but the JSON library throws its out-of-range error for it instead
// of a parse error. The loader has to turn both kinds into a ContentError with the same wording.
TEST_P(OverflowingNumberTest, ANumberTooLargeForADoubleNamesTheFile) {
    BrokenContent content;
    content.OverflowFirstNumber(GetParam());
    const ContentError error = content.Error();
    EXPECT_TRUE(error.file().ends_with(GetParam())) << error.what();
    EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos) << error.what();
}

INSTANTIATE_TEST_SUITE_P(Files, OverflowingNumberTest,
                         testing::Values("enemies.json", "enemy_common.json", "turret.json",
                                         "turret_lock.json", "worlds/world1.json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may not contain dots or slashes, so these are stripped:
                             // "worlds/world1.json" becomes "worldsworld1json". The stripped names
                             // must stay distinct, as GoogleTest refuses duplicates.
                             std::string name = info.param;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST(ContentLoaderTest, ListOfTheWrongShapeNamesTheField) {
    BrokenContent content;
    content.Replace("enemies.json", kFixtures / "malformed" / "enemies.json");
    const ContentError error = content.Error();
    // The file parses, but its list has the wrong shape, so the error names the enclosing record
    // and the list as its field, without an index.
    EXPECT_EQ(error.record(), "EnemyConfig");
    EXPECT_EQ(error.field(), "enemyList");
}

TEST(ContentLoaderTest, MissingFileNamesTheFile) {
    BrokenContent content;
    // Only the world's own file goes; a world that cannot be read must stop the load instead of
    // being skipped.
    content.Remove("worlds/world3.json");
    const ContentError error = content.Error();
    EXPECT_TRUE(error.file().ends_with("world3.json")) << error.what();
    EXPECT_NE(std::string(error.what()).find("cannot be read"), std::string::npos);
}

TEST(ContentLoaderTest, MessageJoinsFileRecordAndField) {
    const ContentError error("config/turret.json", "TurretConfig.ATK[2]", "startValue", "must be above 0");
    // The layout is file, colon, record and field joined by a dot, colon, reason.
    EXPECT_STREQ(error.what(), "config/turret.json: TurretConfig.ATK[2].startValue: must be above 0");
}
} // namespace
