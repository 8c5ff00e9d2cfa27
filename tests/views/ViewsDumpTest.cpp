/*
 * Runs the real interface past the tutorial to the home screen and checks the JSON that ViewsDump
 * makes of it: the entry count against ui.views(), then the fade flags, texts and buttons of two
 * views.
 */
#include "views/ViewsDump.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class ViewsDumpTest : public ViewsFixture {};

TEST_F(ViewsDumpTest, ListsEveryViewWithItsFadeAndTexts) {
    finishTutorial();
    start();
    steps(12);
    nlohmann::json dump = ViewsDump::Of(ui);
    ASSERT_EQ(dump.size(), ui.views().size());
    // Returns a copy of the matching entry, or a null value when no entry has that field name.
    auto state = [&dump](const char* field) {
        for (const nlohmann::json& view : dump)
            if (view["field"] == field) return view;
        return nlohmann::json();
    };
    EXPECT_EQ(dump[0]["field"], "gameView") << "in field order";
    // Held in a local because state() returns a fresh copy per call, and the begin and end
    // iterators below must belong to the same array.
    const nlohmann::json homeState = state("homeView");
    EXPECT_EQ(homeState["field"], "homeView");
    EXPECT_EQ(homeState["view"], "HomeView");
    EXPECT_EQ(homeState["alpha"], 1.0);
    EXPECT_EQ(homeState["interactable"], true);
    EXPECT_EQ(homeState["isShow"], true);
    EXPECT_EQ(homeState["texts"]["battleTxt"], "Battle");
    EXPECT_NE(std::find(homeState["buttons"].begin(), homeState["buttons"].end(), "HomeView.GoBattle"),
              homeState["buttons"].end());
    const nlohmann::json hudState = state("gameView");
    EXPECT_EQ(hudState["blocksTouches"], false);
    EXPECT_EQ(hudState["texts"]["remainRetriveTxt"], "Revives: 5/5");
}

} // namespace
