/*
 * Checks that the headless platform builds its services from Options and hands them out as a table
 * of plain pointers. Calls made through that table must land in the platform's own parts, so the
 * tests act through services() and read the effect back through accessors such as prefs() or
 * haptics(). The shared null services are held to the same rule that no pointer is left null.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/headless/NullServices.h"
#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace lt {
namespace {

// Uses EXPECT rather than ASSERT, so one run reports each missing service instead of stopping at
// the first.
void expectEverySet(const Services& services) {
    EXPECT_NE(services.prefs, nullptr);
    EXPECT_NE(services.localization, nullptr);
    EXPECT_NE(services.audio, nullptr);
    EXPECT_NE(services.input, nullptr);
    EXPECT_NE(services.haptics, nullptr);
    EXPECT_NE(services.review, nullptr);
    EXPECT_NE(services.app, nullptr);
    EXPECT_NE(services.random, nullptr);
}

TEST(HeadlessPlatformTest, ServicesPointAtItsOwnParts) {
    HeadlessPlatform platform;
    const Services services = platform.services();
    expectEverySet(services);
    EXPECT_EQ(services.prefs, &platform.prefs());
    EXPECT_EQ(services.localization, &platform.localization());
    EXPECT_EQ(services.audio, &platform.audio());
    EXPECT_EQ(services.input, &platform.input());
    EXPECT_EQ(services.haptics, &platform.haptics());
    EXPECT_EQ(services.review, &platform.review());
    EXPECT_EQ(services.app, &platform.app());
    EXPECT_EQ(services.random, &platform.random());
}

TEST(HeadlessPlatformTest, DefaultsAreInMemoryEnglishHeadless) {
    HeadlessPlatform platform;
    EXPECT_TRUE(platform.prefs().inMemory());
    EXPECT_EQ(platform.app().systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(platform.app().platform(), RuntimePlatform::Headless);
    EXPECT_EQ(platform.app().platformName(), "Headless");
    EXPECT_EQ(platform.app().packageIdentifier(), "com.loneturret.game");
    EXPECT_EQ(platform.localization().identifierCount(), 0u);
}

TEST(HeadlessPlatformTest, OptionsReachTheServices) {
    TempDir assets;
    // The unnamed stream is destroyed at the end of the statement, which flushes the file before
    // the platform loads it. After the identifier and its number come eleven texts in header
    // order, Dutch first and English second.
    std::ofstream(assets / "Localization.csv")
        << Localization::header << "\nQUIT_GAME,0,Stoppen,Quit,Quitter,Beenden,a,b,c,d,e,f,g\n";
    HeadlessPlatform::Options options;
    options.systemLanguage = SystemLanguage::Korean;
    options.assetsFolder = assets.path();
    options.packageIdentifier = "org.example.test";
    HeadlessPlatform platform(options);
    EXPECT_EQ(platform.app().systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(platform.app().streamingAssetsFolder(), assets.path());
    EXPECT_EQ(platform.app().packageIdentifier(), "org.example.test");
    // The text is English although the system language is Korean: building the platform does not
    // switch the table's language. The lower-case identifier still finds its row.
    EXPECT_EQ(platform.localization().text("quit_game"), "Quit");
}

TEST(HeadlessPlatformTest, DataFolderKeepsPreferencesAcrossRuns) {
    TempDir dir;
    HeadlessPlatform::Options options;
    // The save folder does not exist yet, so the platform has to create it before it can put
    // prefs.db inside.
    options.dataFolder = dir / "save";
    {
        // The first platform is destroyed at the end of this scope, so the value read later comes
        // from the file and not from a live object.
        HeadlessPlatform platform(options);
        EXPECT_FALSE(platform.prefs().inMemory());
        platform.services().prefs->setInt("Gold", 500);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "prefs.db"));
    HeadlessPlatform again(options);
    EXPECT_EQ(again.prefs().getInt("Gold"), 500);
}

TEST(HeadlessPlatformTest, UnusableDataFolderFallsBackToMemory) {
    TempDir dir;
    std::ofstream(dir / "file") << "in the way";
    HeadlessPlatform::Options options;
    options.dataFolder = dir / "file";
    // The capture must exist before the platform, because the error is logged while the platform
    // is being built.
    LogCapture log;
    HeadlessPlatform platform(options);
    EXPECT_TRUE(platform.prefs().inMemory());
    platform.prefs().setInt("Gem", 3);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 3);
    EXPECT_EQ(log.count({"[error]"}), 1);
}

TEST(HeadlessPlatformTest, SameSeedSameDraws) {
    HeadlessPlatform::Options options;
    options.seed = 77;
    // Each platform draws from its own generator. With a shared one the two calls would take
    // successive numbers and the draws would differ.
    HeadlessPlatform a(options), b(options);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.random().range(0, 1000), b.random().range(0, 1000));
}

TEST(HeadlessPlatformTest, RequestsAreCountedAndRecorded) {
    HeadlessPlatform platform;
    LogCapture log;
    const Services services = platform.services();
    services.haptics->lightImpact();
    services.haptics->mediumImpact();
    services.haptics->mediumImpact();
    services.review->requestReview();
    services.app->openUrl("https://play.google.com/store/apps/details?id=com.loneturret.game");
    EXPECT_EQ(platform.haptics().lightImpacts(), 1);
    EXPECT_EQ(platform.haptics().mediumImpacts(), 2);
    EXPECT_EQ(platform.review().requests(), 1);
    ASSERT_EQ(platform.app().openedUrls().size(), 1u);
    EXPECT_EQ(platform.app().openedUrls()[0],
              "https://play.google.com/store/apps/details?id=com.loneturret.game");
    // Opening an address here is recorded and logged rather than passed to a browser, so the log
    // line is part of what is checked.
    EXPECT_EQ(log.count({"[info]", "details?id=com.loneturret.game"}), 1);
}

TEST(HeadlessPlatformTest, QuitRaisesTheFlag) {
    HeadlessPlatform platform;
    EXPECT_FALSE(platform.app().quitRequested());
    platform.services().app->quit();
    EXPECT_TRUE(platform.app().quitRequested());
}

TEST(NullServicesTest, EveryServiceIsSetAndShared) {
    LogCapture log;
    const Services first = nullServices();
    expectEverySet(first);
    // Two separate calls must return the same object, so whatever one caller changes in it is
    // visible to the next.
    EXPECT_EQ(first.prefs, nullServices().prefs);
    first.haptics->mediumImpact();
    first.audio->play("enemyDeathSfx", 1.0f, false);
    EXPECT_EQ(first.prefs->getInt("anything"), 0);
    // With no table loaded, a lookup gives back the identifier itself.
    EXPECT_EQ(first.localization->text("TAB_HOME"), "TAB_HOME");
}

} // namespace
} // namespace lt
