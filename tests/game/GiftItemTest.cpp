/*
 * Checks that a pickup taken from the scene's pool shows the picture of its type and returns to
 * the pool after half a second of game time. drop() takes an instance, sets its type and calls
 * InitItem(); the tests then step to the frame just before the expected end and to the end itself.
 */
#include "game/GiftItem.h"

#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {
class GiftItemTest : public testing::Test {
protected:
    GiftItemTest() {
        pickup.setActive(false);
        pickup.addComponent<lt::SpriteRenderer>().sprite = "authored";
        pickup.addComponent<GiftItem>().spriteList = {"coin", "gold"};
    }
    lt::Entity& drop(GiftItem::TYPE type) {
        lt::Entity& instance = scene.pool().take(pickup, {1, 1, 0});
        GiftItem& gift = *instance.getComponent<GiftItem>();
        // Set before InitItem(), which chooses the picture by it.
        gift.type = type;
        gift.InitItem();
        return instance;
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.step();
    }
    lt::HeadlessPlatform platform;
    lt::Scene scene{platform.services()};
    lt::Entity& pickup = scene.createEntity("Pickup");
};

TEST_F(GiftItemTest, ShowsThePictureOfItsType) {
    const std::pair<GiftItem::TYPE, const char*> cases[] = {{GiftItem::TYPE::COIN, "coin"},
                                                            {GiftItem::TYPE::GOLD, "gold"},
                                                            {static_cast<GiftItem::TYPE>(7), "authored"}};
    // No frame runs between the drops, so no pickup has gone back yet, and type 7, which has no
    // picture in the list, keeps the authored one.
    for (const auto& [type, sprite] : cases) {
        lt::Entity& instance = drop(type);
        EXPECT_EQ(instance.getComponent<GiftItem>()->itemSpr.get(),
                  instance.getComponent<lt::SpriteRenderer>());
        EXPECT_EQ(instance.getComponent<lt::SpriteRenderer>()->sprite, sprite);
    }
}

TEST_F(GiftItemTest, GoesBackToThePoolAfterHalfASecondOfGameTime) {
    // Half a second is 30 frames of a sixtieth each, or 15 at double time scale.
    const std::pair<float, int> cases[] = {{1, 30}, {2, 15}};
    for (const auto& [speed, frames] : cases) {
        scene.time().timeScale = speed;
        lt::Entity& instance = drop(GiftItem::TYPE::GOLD);
        steps(frames - 1);
        EXPECT_TRUE(instance.activeSelf()) << "speed " << speed;
        steps(1);
        EXPECT_FALSE(instance.activeSelf()) << "speed " << speed;
        // Still one after the second round, because that round took the instance the first had
        // given back.
        EXPECT_EQ(scene.pool().idleCount(pickup), 1u);
    }
}

TEST_F(GiftItemTest, AReusedPickupShowsItsNewTypeAndLivesItsFullTime) {
    lt::Entity& first = drop(GiftItem::TYPE::GOLD);
    steps(30);
    lt::Entity& again = drop(GiftItem::TYPE::COIN);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.getComponent<lt::SpriteRenderer>()->sprite, "coin");
    // Time counted in the first life must not shorten the second, so 29 frames have to pass again.
    steps(29);
    EXPECT_TRUE(again.activeSelf());
    steps(1);
    EXPECT_FALSE(again.activeSelf());
}
} // namespace
