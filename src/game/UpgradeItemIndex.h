/*
 * Defines the upgrade items of four categories, each from a single list macro that is expanded
 * twice: once into an enumeration and once into a table of names. Both follow the list's order, so
 * an enumerator's number is also the position of its name. UpgradeItemNames picks the table from
 * the enumeration's type, and IndexOf turns an enumerator into the position to use in the matching
 * list. Adding, moving or renaming an item is therefore one edit here, which the configured items
 * must follow.
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

// Where each upgrade sits in its category's list. The battle reads items by these positions,
// so the content loader requires every configured item's nameID to be the name of its
// position: a reordered configuration stops the start instead of playing with swapped stats.
// One list per category makes both the enumeration and its name table.
#define LT_ATK_ITEMS(X)                                                                                      \
    X(ATK)                                                                                                   \
    X(ATK_RANGE)                                                                                             \
    X(ATK_SPEED)                                                                                             \
    X(DOUBLE_SHOT_CHANCE)                                                                                    \
    X(DOUBLE_SHOT_PER)                                                                                       \
    X(MULTI_SHOT_CHANCE)                                                                                     \
    X(MULTI_SHOT_TARGET)                                                                                     \
    X(CRIT_CHANCE)                                                                                           \
    X(CRIT_PER)                                                                                              \
    X(BOUNCE_CHANCE)                                                                                         \
    X(BOUNCE_PER)                                                                                            \
    X(BOUNCE_TARGET)                                                                                         \
    X(RANGER_BONUS)                                                                                          \
    X(STUN_CHANCE)                                                                                           \
    X(STUN_TIME)                                                                                             \
    X(SLOW_CHANCE)                                                                                           \
    X(SLOW_PER)                                                                                              \
    X(KNOCK_BACK_CHANCE)                                                                                     \
    X(DEAD_HIT_CHANCE)

// The backslashes join these rows into one line, so a // comment between them would swallow the
// items after it. An item added at the end needs a backslash on the row before it.
#define LT_HP_ITEMS(X)                                                                                       \
    X(HP)                                                                                                    \
    X(REGEN)                                                                                                 \
    X(DAMAGE_RESISTANCE)                                                                                     \
    X(DODGE)                                                                                                 \
    X(DAMAGE_RETURN_CHANCE)                                                                                  \
    X(DAMAGE_RETURN_PER)                                                                                     \
    X(LIFE_LEAK)                                                                                             \
    X(SHIELD)                                                                                                \
    X(SHIELD_CD)

// Positions start again at 0 in every category: GOLD_PER_WAVE is 0 here, as HP is in its own list,
// and BOSS_GOLD is 3.
#define LT_COIN_ITEMS(X)                                                                                     \
    X(GOLD_PER_WAVE)                                                                                         \
    X(COIN_PER_50_KILL)                                                                                      \
    X(GOLD_PER_100_KILL)                                                                                     \
    X(BOSS_GOLD)

#define LT_SATELLITE_ITEMS(X)                                                                                \
    X(SATELLITE_COUNT)                                                                                       \
    X(SATELLITE_DAMAGE)                                                                                      \
    X(SATELLITE_STUN_TIME)

// The comma belongs to the macro because the lists have none between their items; the one left
// after the last item is allowed in an enumeration and in an array initializer.
#define LT_UPGRADE_ENUMERATOR(name) name,
// The # makes the name's exact spelling the string. Renaming an item thus changes the nameID its
// configuration must carry, and with it the key its permanent level is saved under.
#define LT_UPGRADE_NAME(name) #name,

// No enumerator is given a number, so they count from 0 in list order: ATK is 0, ATK_RANGE 1,
// CRIT_CHANCE 7 and DEAD_HIT_CHANCE 18. Inserting an item shifts all those after it.
enum class AtkItem : size_t { LT_ATK_ITEMS(LT_UPGRADE_ENUMERATOR) };
enum class HpItem : size_t { LT_HP_ITEMS(LT_UPGRADE_ENUMERATOR) };
enum class CoinItem : size_t { LT_COIN_ITEMS(LT_UPGRADE_ENUMERATOR) };
enum class SatelliteItem : size_t { LT_SATELLITE_ITEMS(LT_UPGRADE_ENUMERATOR) };

namespace upgrade_item_names {
// The arrays take their size from the list, so there is no count to keep in step. Being inline,
// each is one object shared by all the sources that include the header.
inline constexpr std::string_view atk[] = {LT_ATK_ITEMS(LT_UPGRADE_NAME)};
inline constexpr std::string_view hp[] = {LT_HP_ITEMS(LT_UPGRADE_NAME)};
inline constexpr std::string_view coin[] = {LT_COIN_ITEMS(LT_UPGRADE_NAME)};
inline constexpr std::string_view satellite[] = {LT_SATELLITE_ITEMS(LT_UPGRADE_NAME)};
} // namespace upgrade_item_names

#undef LT_UPGRADE_ENUMERATOR
#undef LT_UPGRADE_NAME

// The nameID every item of a category must carry, position by position.
template <class Item> constexpr std::span<const std::string_view> UpgradeItemNames() {
    // The choice is made while compiling, and the span takes its length from the chosen array: 19
    // names for AtkItem, 9 for HpItem. The arrays last as long as the program, so the span may be
    // kept.
    if constexpr (std::is_same_v<Item, AtkItem>)
        return upgrade_item_names::atk;
    else if constexpr (std::is_same_v<Item, HpItem>)
        return upgrade_item_names::hp;
    else if constexpr (std::is_same_v<Item, CoinItem>)
        return upgrade_item_names::coin;
    else {
        // Depends on Item, so it is checked only when a type reaches this last branch. A fifth
        // category without a branch of its own stops the build here instead of getting the
        // satellite names.
        static_assert(std::is_same_v<Item, SatelliteItem>, "not a category of upgrade items");
        return upgrade_item_names::satellite;
    }
}

// The result no longer tells its category: AtkItem::ATK_RANGE and HpItem::REGEN both give 1, so it
// must be used on the list of the same category. Nothing here checks that the list is long enough.
template <class Item> constexpr size_t IndexOf(Item item) {
    return static_cast<size_t>(item);
}
