#pragma once

class GameManager;

// The screen that holds a tab of upgrade rows and the stats bar a purchase refreshes: the
// in-run board for coin rows, the factory for gold rows.
class UpgradeItemOwner {
public:
    virtual ~UpgradeItemOwner() = default;
    virtual void UpdateTextInBar() = 0;
    // The game controller the owner was handed at assembly; its rows buy through it.
    virtual GameManager& game() const = 0;
};
