/*
 * Records an address to open through appendRecent, then logs it from the end of the list.
 */
#include "platform/headless/HeadlessAppInfo.h"

#include "platform/base/Log.h"
#include "platform/base/RecentEntries.h"

namespace lt {

void HeadlessAppInfo::openUrl(std::string_view address) {
    appendRecent(openedUrls_, std::string(address));
    Log::info("Open address: " + openedUrls_.back());
}

} // namespace lt
