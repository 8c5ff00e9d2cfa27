#pragma once

// The screen that holds a tab of upgrade rows and the stats bar a purchase refreshes: the
// in-run board for coin rows, the factory for gold rows.
class UpgradeItemOwner {
public:
    virtual ~UpgradeItemOwner() = default;
    virtual void UpdateTextInBar() = 0;
};
