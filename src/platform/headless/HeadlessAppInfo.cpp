#include "platform/headless/HeadlessAppInfo.h"

#include "platform/base/Log.h"

namespace lt {

void HeadlessAppInfo::openUrl(std::string_view address) {
    openedUrls_.emplace_back(address);
    Log::info("Open address: " + openedUrls_.back());
}

} // namespace lt
