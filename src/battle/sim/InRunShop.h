#pragma once

#include "game/UpgradeItemModel.h"

#include <vector>

class Battle;
class GameManager;

// The in-run upgrade board as a simulated player sees it: the items of the unlocked
// attribute sets, bought with the run's coins with the board's effects on the battle.
class InRunShop {
public:
    InRunShop(GameManager& game, Battle& battle);

    // Every item on the board now, by category in board order.
    std::vector<UpgradeItemModel*> Items() const;
    bool CanBuy(const UpgradeItemModel& item) const;
    // One in-run level more, paid with coins; nothing when the coins do not reach.
    bool Buy(UpgradeItemModel& item);

private:
    void AddVisible(UpgradeItemModel::TYPE type, std::vector<UpgradeItemModel*>& out) const;

    GameManager& game_;
    Battle& battle_;
};
