#pragma once

namespace lt {

// Whether the platform may delete the save by itself, and what the game can do about it. A
// browser may clear a site's storage under pressure, or after days without a visit unless the
// site was added to the home screen; it keeps the storage for good once it grants persistence.
class SaveKeeping {
public:
    enum class Standing { KeptForGood, MayBeCleared };

    virtual ~SaveKeeping() = default;

    virtual Standing standing() const = 0;
    // Asks the platform to keep the save for good; the answer shows in standing(), maybe later.
    virtual void askToKeep() = 0;
    // Runs as an installed application, not in a browser tab: adding it to the home screen
    // would change nothing.
    virtual bool installed() const = 0;
};

} // namespace lt
