/*
 * Lends every caller the same platform, built on the first call.
 */
#include "platform/headless/NullServices.h"

#include "platform/headless/HeadlessPlatform.h"

namespace lt {

Services nullServices() {
    static HeadlessPlatform shared;
    return shared.services();
}

} // namespace lt
