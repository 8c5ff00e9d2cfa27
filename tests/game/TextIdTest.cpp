/*
 * Pins the two-way mapping between TextId values and their names. One test walks the whole range
 * from value to name and back, another fixes chosen values as literal numbers, and the rest cover
 * letter case and input outside the table. The round trip alone would still pass if all ids moved
 * together, which is why the fixed numbers are needed as well.
 */
#include "game/TextId.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The values must run from 0 to kTextIdCount - 1 without a gap. Two values sharing a name would
// fail too, since the lookup can return just one of them.
TEST(TextIdTest, EveryNameFindsItsOwnValue) {
    for (int value = 0; value < kTextIdCount; ++value) {
        const TextId id = static_cast<TextId>(value);
        const std::string_view name = TextIdName(id);
        ASSERT_FALSE(name.empty()) << "value " << value;
        EXPECT_EQ(FindTextId(name), id) << name;
    }
}

// Rows of the shipped table are addressed by value, so a shifted name breaks every text after it.
TEST(TextIdTest, ValuesKeepTheTableOrder) {
    // The numbers are written out by hand, not derived from the enum, so an id inserted or removed
    // in the middle shows up at the next row below it.
    const struct {
        TextId id;
        int value;
        const char* name;
    } cases[] = {
        {TextId::LOADING_TEXT, 0, "LOADING_TEXT"},
        {TextId::HOME_BATTLE, 6, "HOME_BATTLE"},
        {TextId::FACTORY_TITLE, 72, "FACTORY_TITLE"},
        {TextId::ATK, 74, "ATK"},
        {TextId::SATELLITE_STUN_TIME, 113, "SATELLITE_STUN_TIME"},
        {TextId::BOOM_COUNT_SET_DES, 153, "BOOM_COUNT_SET_DES"},
        {TextId::LAB_CRIT_PER, 224, "LAB_CRIT_PER"},
        {TextId::WAVE_TX, 327, "WAVE_TX"},
        {TextId::GAME_NOTICE_BONUS_GOLD, 344, "GAME_NOTICE_BONUS_GOLD"},
        {TextId::ALERT_LACK_GOLD, 436, "ALERT_LACK_GOLD"},
        {TextId::TUT1, 579, "TUT1"},
        {TextId::TUT0, 580, "TUT0"},
        {TextId::FULL, 582, "FULL"},
        {TextId::SETTING_EXPORT_SAVE, 583, "SETTING_EXPORT_SAVE"},
        {TextId::SAVE_IMPORT_NEWER, 590, "SAVE_IMPORT_NEWER"},
        {TextId::HOME_SCREEN_HINT, 594, "HOME_SCREEN_HINT"},
        {TextId::SAVE_IMPORT_PASTED, 600, "SAVE_IMPORT_PASTED"},
        {TextId::SAVE_WORKS_AGAIN, 603, "SAVE_WORKS_AGAIN"},
        {TextId::TEST_AD_TITLE, 604, "TEST_AD_TITLE"},
        {TextId::TEST_AD_CLOSE, 613, "TEST_AD_CLOSE"},
    };
    // The last row has value 613, so the count is 614. A new id at the end changes this number and
    // leaves the rows alone.
    EXPECT_EQ(kTextIdCount, 614);
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(TextIdName(c.id), c.name) << c.value;
    }
}

TEST(TextIdTest, LookupIgnoresCase) {
    const struct {
        const char* name;
        TextId id;
    } cases[] = {
        {"home_battle", TextId::HOME_BATTLE},
        {"Home_Battle", TextId::HOME_BATTLE},
        {"lab_crit_per", TextId::LAB_CRIT_PER},
        {"Crit_Chance_Set_Name", TextId::CRIT_CHANCE_SET_NAME},
        {"tut0", TextId::TUT0},
        {"coin_per_50_kill", TextId::COIN_PER_50_KILL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindTextId(c.name), c.id) << c.name;
}

// The whole name has to match: spaces are not trimmed, a hyphen does not stand for an underscore,
// and a carriage return left from a line ending is not dropped.
TEST(TextIdTest, NamesOutsideTheTableFindNothing) {
    for (const char* name : {"", "HOME_BATTLE ", " HOME_BATTLE", "HOME-BATTLE", "HOMEBATTLE", "NOT_A_TEXT",
                             "ATK_SET_NAME", "TUT3", "FULL\r"})
        EXPECT_FALSE(FindTextId(name).has_value()) << '"' << name << '"';
}

// Tries the nearest value on each side of the valid range, -1 and 614; both give an empty name.
TEST(TextIdTest, ValueOutsideTheTableHasNoName) {
    EXPECT_TRUE(TextIdName(static_cast<TextId>(-1)).empty());
    EXPECT_TRUE(TextIdName(static_cast<TextId>(kTextIdCount)).empty());
}

} // namespace
