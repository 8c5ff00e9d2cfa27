/*
 * Hands the caller's test result back unchanged, latching the first miss.
 */
#include "platform/base/WiredPart.h"

#include "platform/base/Log.h"

#include <string>

namespace lt {

bool WiredPart::present(bool there) {
    if (!there && !reported_) {
        // Stays set even if the part later appears.
        reported_ = true;
        Log::warning(std::string("not wired at assembly: ") + name_);
    }
    return there;
}

} // namespace lt
