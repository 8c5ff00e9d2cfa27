/*
 * Checks that sprite names compare by their text, share one stored copy of it, and treat the empty
 * text as no sprite.
 */
#include "platform/render/SpriteName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lt::SpriteName;

TEST(SpriteNameTest, TheSameTextIsTheSameNameWhereverItCameFrom) {
    const std::string built = std::string("enemy_goblin") + "_walk1";
    const SpriteName fromLiteral("enemy_goblin_walk1");
    const SpriteName fromString(built);
    // The view stops after 18 characters of a longer literal, so no terminator follows it. A name
    // that read on to the terminator would take in "_extra".
    const SpriteName fromView(std::string_view("enemy_goblin_walk1_extra").substr(0, 18));
    EXPECT_EQ(fromLiteral, fromString);
    EXPECT_EQ(fromLiteral, fromView);
    // Compares addresses, not contents: equal names must refer to the very same string object.
    EXPECT_EQ(&fromLiteral.str(), &fromString.str()) << "one text kept for both";
    EXPECT_EQ(fromView.str(), "enemy_goblin_walk1");
}

TEST(SpriteNameTest, OtherTextsAreOtherNames) {
    // The pairs differ in one last character, in case, in a trailing space, and in one side being
    // empty.
    const struct {
        const char* a;
        const char* b;
    } cases[] = {{"enemy_orc_walk1", "enemy_orc_walk2"}, {"coin", "Coin"}, {"coin", "coin "}, {"a", ""}};
    for (const auto& c : cases) {
        EXPECT_NE(SpriteName(c.a), SpriteName(c.b)) << c.a << " / " << c.b;
        EXPECT_EQ(SpriteName(c.a).str(), c.a);
        EXPECT_EQ(SpriteName(c.b).str(), c.b);
    }
}

TEST(SpriteNameTest, EmptyTextIsNoSprite) {
    EXPECT_TRUE(SpriteName().empty());
    EXPECT_TRUE(SpriteName("").empty());
    EXPECT_EQ(SpriteName(""), SpriteName());
    EXPECT_EQ(SpriteName().str(), "");
    EXPECT_FALSE(SpriteName("x").empty());
}

TEST(SpriteNameTest, ACopyNamesTheSameSprite) {
    SpriteName name("enemy_bat_attack");
    const SpriteName copy = name;
    // Assigning makes this object refer to another text; it must not alter the text the copy still
    // uses.
    name = "enemy_bat_walk1";
    EXPECT_EQ(copy.str(), "enemy_bat_attack");
    EXPECT_EQ(name.str(), "enemy_bat_walk1");
}

} // namespace
