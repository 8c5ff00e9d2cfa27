/*
 * Picks the board item a simulated player saves for, by one of three rules. Choose reads the
 * current turn without moving it, so asking again before a purchase gives the same answer for the
 * same board; Bought then moves the turn on by one. The three rules all end in Cheapest, with or
 * without a category.
 */
#include "battle/sim/UpgradePolicy.h"

#include <array>

namespace {

using TYPE = UpgradeItemModel::TYPE;

constexpr std::array<TYPE, 4> balancedTurns{TYPE::ATK, TYPE::HP, TYPE::SATELLITE, TYPE::COIN};

struct Named {
    UpgradePolicy::KIND kind;
    std::string_view name;
};
constexpr std::array<Named, 3> names{{{UpgradePolicy::KIND::CHEAPEST_FIRST, "cheapest"},
                                      {UpgradePolicy::KIND::ATTACK_FIRST, "attack"},
                                      {UpgradePolicy::KIND::BALANCED, "balanced"}}};

} // namespace

const std::vector<UpgradePolicy::KIND>& UpgradePolicy::All() {
    static const std::vector<KIND> all{KIND::CHEAPEST_FIRST, KIND::ATTACK_FIRST, KIND::BALANCED};
    return all;
}

std::string_view UpgradePolicy::Name(KIND kind) {
    for (const Named& n : names)
        if (n.kind == kind) return n.name;
    return "";
}

std::optional<UpgradePolicy::KIND> UpgradePolicy::Parse(std::string_view name) {
    for (const Named& n : names)
        if (n.name == name) return n.kind;
    return std::nullopt;
}

UpgradeItemModel* UpgradePolicy::Choose(const std::vector<UpgradeItemModel*>& items) const {
    switch (kind_) {
    case KIND::CHEAPEST_FIRST:
        return Cheapest(items, std::nullopt);
    case KIND::ATTACK_FIRST:
        if (UpgradeItemModel* attack = Cheapest(items, TYPE::ATK)) return attack;
        return Cheapest(items, std::nullopt);
    case KIND::BALANCED:
        return NextInTurn(items);
    }
    return nullptr;
}

void UpgradePolicy::Bought() {
    ++turn_;
}

// The category whose turn it is; one the board lacks passes its turn on.
UpgradeItemModel* UpgradePolicy::NextInTurn(const std::vector<UpgradeItemModel*>& items) const {
    // With turn_ at 5, 5 % 4 = 1, so the search goes HP, SATELLITE, COIN, ATK and stops at the
    // first category found on the board.
    for (size_t i = 0; i < balancedTurns.size(); ++i)
        if (UpgradeItemModel* item = Cheapest(items, balancedTurns[(turn_ + i) % balancedTurns.size()]))
            return item;
    return nullptr;
}

UpgradeItemModel* UpgradePolicy::Cheapest(const std::vector<UpgradeItemModel*>& items,
                                          std::optional<TYPE> only) {
    UpgradeItemModel* best = nullptr;
    // The strict comparison keeps the earlier item when two cost the same; an empty list or an
    // absent category leaves best null.
    for (UpgradeItemModel* item : items)
        if ((!only || item->type == *only) && (!best || item->upgradeCoin < best->upgradeCoin)) best = item;
    return best;
}
