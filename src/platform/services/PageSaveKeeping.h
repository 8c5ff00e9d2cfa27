#pragma once

#include "platform/services/SaveKeeping.h"

#include <functional>
#include <utility>

namespace lt {

// A save in a browser's storage. The page tells what the browser says: whether it keeps the
// site's storage for good, and whether the game runs installed (from the home screen) or in a
// tab. Until the page has told, the save counts as one the browser may clear. An ask goes to the
// page once a page load, however many games it restarts, and never once the storage is kept:
// a browser may put the question to the player, who should see it once.
class PageSaveKeeping final : public SaveKeeping {
public:
    explicit PageSaveKeeping(std::function<void()> askPage) : askPage_(std::move(askPage)) {}

    Standing standing() const override { return kept_ ? Standing::KeptForGood : Standing::MayBeCleared; }
    void askToKeep() override;
    bool installed() const override { return installed_; }

    // The page's side: the browser's answers as they are now.
    void tell(bool keptForGood, bool installed);

private:
    std::function<void()> askPage_;
    bool kept_ = false;
    bool installed_ = false;
    bool asked_ = false;
};

} // namespace lt
