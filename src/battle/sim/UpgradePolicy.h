#pragma once

#include "game/UpgradeItemModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a simulated player spends the run's coins on the board.
//   CHEAPEST_FIRST: always the cheapest item on the board.
//   ATTACK_FIRST:   the cheapest attack item; other categories only when the board has no attack item.
//   BALANCED:       attack, defence, allies, resource in turn, the cheapest item of each, saving up for it.
class UpgradePolicy {
public:
    enum class KIND { CHEAPEST_FIRST, ATTACK_FIRST, BALANCED };

    static const std::vector<KIND>& All();
    static std::string_view Name(KIND kind);
    static std::optional<KIND> Parse(std::string_view name);

    explicit UpgradePolicy(KIND kind) : kind_(kind) {}

    // The item to save up for next; null when the board offers nothing.
    UpgradeItemModel* Choose(const std::vector<UpgradeItemModel*>& items) const;
    // Tells the policy that its choice was bought.
    void Bought();

private:
    static UpgradeItemModel* Cheapest(const std::vector<UpgradeItemModel*>& items,
                                      std::optional<UpgradeItemModel::TYPE> only);
    UpgradeItemModel* NextInTurn(const std::vector<UpgradeItemModel*>& items) const;

    KIND kind_;
    size_t turn_ = 0;
};
