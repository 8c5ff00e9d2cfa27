/*
 * Checks which addresses SdlAppInfo agrees to open, and that the values given to its constructor
 * come back from its getters.
 */
#include "platform/sdl/SdlAppInfo.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(SdlAppInfoTest, OpensOnlyWebAndStoreAddresses) {
    for (const char* address : {"https://play.google.com/store/apps/details?id=com.loneturret.game",
                                "http://example.org/", "market://details?id=com.loneturret.game"})
        EXPECT_TRUE(SdlAppInfo::openable(address)) << address;
    for (const char* address :
         {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "https://", "", "ftp://example.org"})
        EXPECT_FALSE(SdlAppInfo::openable(address)) << address;
}

TEST(SdlAppInfoTest, ALanguageGivenAtStartIsReportedInsteadOfTheSystems) {
    // The third value is the language; Korean is returned whatever the machine running the test is
    // set to.
    SdlAppInfo info({"com.loneturret.game", "/assets", SystemLanguage::Korean});
    EXPECT_EQ(info.systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(info.packageIdentifier(), "com.loneturret.game");
    EXPECT_EQ(info.platform(), RuntimePlatform::Linux);
}

} // namespace
} // namespace lt
