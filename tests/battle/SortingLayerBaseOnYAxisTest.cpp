/*
 * Checks how a sprite's drawing order is derived from its entity's height: the authored order
 * minus the height times 10000, cut to a whole number. The fixture builds an entity with a child,
 * lets the component wake up with its mode already chosen, and keeps pointers to both sprites. The
 * tests then move the entity, step the scene and read the orders back.
 */
#include "battle/SortingLayerBaseOnYAxis.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using TypeSorting = SortingLayerBaseOnYAxis::TypeSorting;

// An entity with a sprite of its own (order 3) and an inactive child's sprite (order 7).
class SortingLayerBaseOnYAxisTest : public testing::Test {
protected:
    // Each call adds a new entity and points own and part at its sprites, so the checks that
    // follow concern the latest one. The child is left inactive on purpose.
    SortingLayerBaseOnYAxis& make(TypeSorting type, float y) {
        lt::Entity& entity = scene.createEntity("Sorted");
        // The entity stays inactive while it is put together. Activating it at the end lets the
        // component start with its type, position and authored orders in place.
        entity.setActive(false);
        entity.setPosition({0, y, 0});
        own = &entity.addComponent<lt::SpriteRenderer>();
        own->sortingOrder = 3;
        lt::Entity& child = scene.createEntity("Part", &entity);
        child.setActive(false);
        part = &child.addComponent<lt::SpriteRenderer>();
        part->sortingOrder = 7;
        auto& sorting = entity.addComponent<SortingLayerBaseOnYAxis>();
        sorting.type = type;
        entity.setActive(true);
        return sorting;
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.step();
    }

    lt::Scene scene{lt::Services{}};
    lt::SpriteRenderer* own = nullptr;
    lt::SpriteRenderer* part = nullptr;
};

struct HeightCase {
    float y;
    int shift; // subtracted from every authored order
};

TEST_F(SortingLayerBaseOnYAxisTest, LowerSpritesDrawInFront) {
    // The product is cut, not rounded: 1.23456 gives 12345.6 and shifts by 12345. A negative
    // height raises the order, so -0.25 turns 3 into 2503.
    for (const HeightCase c : {HeightCase{0.5f, 5000}, {-0.25f, -2500}, {0, 0}, {1.23456f, 12345}}) {
        make(TypeSorting::OneTime, c.y);
        EXPECT_EQ(own->sortingOrder, 3 - c.shift) << c.y;
        EXPECT_EQ(part->sortingOrder, 7 - c.shift) << "inactive parts count too";
    }
}

TEST_F(SortingLayerBaseOnYAxisTest, InitialModeLeavesTheAuthoredOrders) {
    make(TypeSorting::Initial, 0.5f);
    EXPECT_EQ(own->sortingOrder, 3);
}

TEST_F(SortingLayerBaseOnYAxisTest, UpdateModeFollowsStepsOfMoreThanAThousandth) {
    auto& sorting = make(TypeSorting::Update, 0.5f);
    EXPECT_EQ(own->sortingOrder, -4997);
    sorting.entity().setPosition({0, 0.25f, 0});
    steps(2);
    // The shift is taken from the authored order and not from the last result: 3 - 2500 = -2497.
    EXPECT_EQ(own->sortingOrder, -2497);
}

TEST_F(SortingLayerBaseOnYAxisTest, DriftOfAThousandthAFrameNeverReSorts) {
    auto& sorting = make(TypeSorting::Update, 0.5f);
    for (int i = 0; i < 100; ++i) {
        // A hundred such moves add up to 0.09, which would be a shift of 900 if the height were
        // compared with the last one sorted at.
        sorting.entity().translate({0, 0.0009f, 0});
        steps(1);
    }
    EXPECT_EQ(own->sortingOrder, -4997) << "the remembered height follows it every frame";
}

TEST_F(SortingLayerBaseOnYAxisTest, InitialRebasesAndChoosesTheMode) {
    auto& sorting = make(TypeSorting::Initial, 0.5f);
    sorting.Initial(-1, TypeSorting::OneTime);
    // In one-time mode the height passed in counts, not the entity's own: 3 + 10000 = 10003. The
    // next call starts from the authored 3 again, so repeated calls do not add up.
    EXPECT_EQ(own->sortingOrder, 10003);
    sorting.Initial(-1, TypeSorting::Update);
    EXPECT_EQ(own->sortingOrder, -4997) << "the current height wins in update mode";
    sorting.entity().setPosition({0, 0, 0});
    steps(2);
    EXPECT_EQ(own->sortingOrder, 3);
}

TEST_F(SortingLayerBaseOnYAxisTest, ADisabledEntityStopsFollowing) {
    auto& sorting = make(TypeSorting::Update, 0.5f);
    sorting.entity().setActive(false);
    sorting.entity().setPosition({0, 0, 0});
    steps(2);
    EXPECT_EQ(own->sortingOrder, -4997);
}

TEST_F(SortingLayerBaseOnYAxisTest, AClonePicksItsOwnSprites) {
    // At height 0 the shift is 0, so the sprite still carries its authored 3 when it is copied.
    auto& sorting = make(TypeSorting::OneTime, 0);
    lt::Entity& copy = scene.instantiate(sorting.entity(), {0, 0.5f, 0});
    EXPECT_EQ(copy.getComponent<lt::SpriteRenderer>()->sortingOrder, 3 - 5000);
    EXPECT_EQ(own->sortingOrder, 3) << "the original is untouched";
}

} // namespace
