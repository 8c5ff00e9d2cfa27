#include "platform/services/PageSaveKeeping.h"

#include <gtest/gtest.h>

#include <optional>

namespace lt {
namespace {

using Standing = SaveKeeping::Standing;

TEST(PageSaveKeepingTest, UntilThePageTellsTheSaveMayBeClearedInATab) {
    PageSaveKeeping keeping([] {});
    EXPECT_EQ(keeping.standing(), Standing::MayBeCleared);
    EXPECT_FALSE(keeping.installed());
}

TEST(PageSaveKeepingTest, TheStandingAndTheInstallFollowWhatThePageTells) {
    PageSaveKeeping keeping([] {});
    keeping.tell(true, true);
    EXPECT_EQ(keeping.standing(), Standing::KeptForGood);
    EXPECT_TRUE(keeping.installed());
    keeping.tell(false, false); // the player took the permission back, or opened it in a tab
    EXPECT_EQ(keeping.standing(), Standing::MayBeCleared);
    EXPECT_FALSE(keeping.installed());
}

struct AskCase {
    const char* name;
    std::optional<bool> toldKept; // what the page told before the first ask; nothing: not yet
    int asksOfTheGame;            // a restarted game asks again
    int asksOfThePage;
};

TEST(PageSaveKeepingTest, ThePageIsAskedOnceAPageLoadAndNotForAKeptSave) {
    const AskCase cases[] = {
        {"NotToldYet", std::nullopt, 1, 1},
        {"MayBeCleared", false, 1, 1},
        {"AskedAgainAfterARestart", false, 3, 1},
        {"AlreadyKept", true, 2, 0},
    };
    for (const AskCase& c : cases) {
        int asked = 0;
        PageSaveKeeping keeping([&asked] { ++asked; });
        if (c.toldKept) keeping.tell(*c.toldKept, false);
        for (int i = 0; i < c.asksOfTheGame; ++i)
            keeping.askToKeep();
        EXPECT_EQ(asked, c.asksOfThePage) << c.name;
    }
}

TEST(PageSaveKeepingTest, ARefusedAskIsNotRepeated) {
    int asked = 0;
    PageSaveKeeping keeping([&asked] { ++asked; });
    keeping.askToKeep();
    keeping.tell(false, false); // the browser said no
    keeping.askToKeep();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(keeping.standing(), Standing::MayBeCleared);
}

} // namespace
} // namespace lt
