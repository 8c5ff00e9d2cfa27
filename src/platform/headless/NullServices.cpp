#include "platform/headless/HeadlessPlatform.h"

namespace lt {

Services Services::null() {
    static HeadlessPlatform shared;
    return shared.services();
}

} // namespace lt
