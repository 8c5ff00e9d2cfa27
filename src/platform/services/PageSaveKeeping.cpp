/*
 * Passes one ask out to the page and stores its latest answers.
 */
#include "platform/services/PageSaveKeeping.h"

namespace lt {

void PageSaveKeeping::askToKeep() {
    if (asked_ || kept_) return;
    // Set before the call, so a re-entrant ask stops above.
    asked_ = true;
    askPage_();
}

void PageSaveKeeping::tell(bool keptForGood, bool installed) {
    kept_ = keptForGood;
    installed_ = installed;
}

} // namespace lt
