/*
 * Checks how a pooled floating text is coloured, raised, shrunk and handed back to the pool. An
 * inactive template holds the renderer and the colours; show() takes an instance of it at y = 1
 * and sets it up through InitText. The tests then step the scene by frames of a sixtieth of a
 * second, so the expected times are written as frame counts.
 */
#include "game/FloatingText.h"

#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/TextRenderer.h"

#include <gtest/gtest.h>

namespace {
const lt::Color goldColor{1, 0.8f, 0, 1};
const lt::Color coinColor{1, 1, 1, 1};
const lt::Color critColor{1, 0, 0, 1};

class FloatingTextTest : public testing::Test {
protected:
    FloatingTextTest() {
        original.setActive(false);
        // Blue is none of the three type colours, so a text that is still blue was not recoloured
        // by InitText.
        original.addComponent<lt::TextRenderer>().color = {0, 0, 1, 1};
        original.addComponent<FloatingText>().colorArr = {goldColor, coinColor, critColor};
    }
    lt::Entity& show(const std::string& text, FloatingText::TYPE type) {
        lt::Entity& instance = scene.pool().take(original, {0, 1, 0});
        instance.getComponent<FloatingText>()->InitText(text, type);
        return instance;
    }
    static const lt::TextRenderer& textOf(const lt::Entity& e) { return *e.getComponent<lt::TextRenderer>(); }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.step();
    }
    // Members are initialised in this order: the scene needs the platform's services, and the
    // template is created in the scene.
    lt::HeadlessPlatform platform;
    lt::Scene scene{platform.services()};
    lt::Entity& original = scene.createEntity("FloatingText");
};

TEST_F(FloatingTextTest, TakesTheColourOfItsTypeAndShowsItsText) {
    const std::pair<FloatingText::TYPE, lt::Color> cases[] = {
        {FloatingText::TYPE::GOLD, goldColor},
        {FloatingText::TYPE::COIN, coinColor},
        {FloatingText::TYPE::CRIT, critColor},
        {static_cast<FloatingText::TYPE>(9), {0, 0, 1, 1}}};
    // Type 9 has no entry in colorArr, so its instance keeps the template's blue.
    for (const auto& [type, color] : cases) {
        lt::Entity& instance = show("+5", type);
        EXPECT_EQ(textOf(instance).color, color);
        EXPECT_EQ(textOf(instance).text, "+5");
        EXPECT_EQ(textOf(original).text, ""); // the template's own text is never touched
    }
}

TEST_F(FloatingTextTest, RisesAQuarterLingersShrinksAndGoesBackAfterPointEightyFive) {
    lt::Entity& text = show("+1", FloatingText::TYPE::COIN);
    // 15 frames are 0.25 s, the whole rise from y = 1 to 1.25.
    steps(15);
    EXPECT_FLOAT_EQ(text.position().y, 1.25f);
    EXPECT_EQ(text.localScale(), (lt::Vec3{1, 1, 1}));
    steps(20);
    EXPECT_EQ(text.localScale(), (lt::Vec3{1, 1, 1})); // still for 0.35 s
    // Frame 50 is one short of 0.85 s * 60 = 51, so the text is almost gone but still active.
    steps(15);
    EXPECT_TRUE(text.activeSelf());
    EXPECT_LT(text.localScale().x, 0.1f);
    steps(1);
    EXPECT_FALSE(text.activeSelf());
    EXPECT_EQ(scene.pool().idleCount(original), 1u);
}

TEST_F(FloatingTextTest, AtDoubleSpeedItRisesTwiceAsFast) {
    scene.time().timeScale = 2;
    lt::Entity& text = show("+1", FloatingText::TYPE::GOLD);
    // At speed 2, 8 frames cover 0.267 s, just past the rise; 26 frames cover 0.867 s, just past
    // the end.
    steps(8);
    EXPECT_NEAR(text.position().y, 1.25f, 1e-5f);
    steps(18);
    EXPECT_FALSE(text.activeSelf());
}

TEST_F(FloatingTextTest, AReusedTextStartsAtFullSize) {
    lt::Entity& first = show("+1", FloatingText::TYPE::COIN);
    steps(51);
    ASSERT_FALSE(first.activeSelf());
    // The idle instance keeps its zero scale, so taking it again has to restore the full size.
    EXPECT_EQ(first.localScale(), (lt::Vec3{0, 0, 0}));
    lt::Entity& again = show("+2", FloatingText::TYPE::CRIT);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.localScale(), (lt::Vec3{1, 1, 1}));
    EXPECT_EQ(textOf(again).text, "+2");
    steps(15);
    EXPECT_FLOAT_EQ(again.position().y, 1.25f);
}
} // namespace
