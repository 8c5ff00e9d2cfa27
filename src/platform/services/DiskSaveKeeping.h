#pragma once

#include "platform/services/SaveKeeping.h"

namespace lt {

// A save in a file of the user's data folder: nothing deletes it, so there is nothing to ask
// for and nothing to install.
class DiskSaveKeeping final : public SaveKeeping {
public:
    Standing standing() const override { return Standing::KeptForGood; }
    void askToKeep() override {}
    bool installed() const override { return true; }
};

} // namespace lt
