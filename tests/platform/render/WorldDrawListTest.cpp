/*
 * Checks which renderers get into the draw list and in what order. The fixture fills a real scene,
 * drawn() rebuilds the list from it and turns each item into a string, and the tests compare the
 * strings from back to front.
 */
#include "platform/render/WorldDrawList.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace lt {
namespace {

class WorldDrawListTest : public ::testing::Test {
protected:
    SpriteRenderer& sprite(const std::string& name, int order, Entity* parent = nullptr) {
        auto& s = scene.createEntity(name, parent).addComponent<SpriteRenderer>();
        // The entity's name doubles as the sprite's name, so drawn() shows which entity an item
        // came from.
        s.sprite = name;
        s.sortingOrder = order;
        return s;
    }
    std::vector<std::string> drawn() {
        // Rebuilt on each call, so changes made to the scene beforehand count.
        list.rebuild(scene);
        std::vector<std::string> names;
        for (const auto& item : list.items())
            names.push_back(item.sprite ? item.sprite->sprite.str()
                            : item.text ? item.text->text
                                        : "particles");
        return names;
    }
    Scene scene{Services{}};
    WorldDrawList list;
};

TEST_F(WorldDrawListTest, DrawsBackToFrontBySortingOrderKeepingHierarchyOrderForTies) {
    sprite("map", -100);
    SpriteRenderer& enemy = sprite("enemy", 5);
    // A child with a lower order than its parent is drawn before it: the order applies across the
    // whole scene, not within a parent.
    sprite("enemyShadow", 4, &enemy.entity());
    sprite("turret", 5);
    sprite("bullet", 5);
    auto& label = scene.createEntity("label").addComponent<TextRenderer>();
    label.text = "+12";
    label.sortingOrder = 100;
    sprite("decal", -100);

    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"map", "decal", "enemyShadow", "enemy", "turret", "bullet", "+12"}));
}

TEST_F(WorldDrawListTest, LeavesOutWhatIsHiddenInactiveTransparentOrBlank) {
    sprite("shown", 0);
    sprite("invisible", 0).visible = false;
    sprite("transparent", 0).color.a = 0;
    // An empty name means no sprite, so there is nothing to draw.
    sprite("", 0);
    SpriteRenderer& parent = sprite("inactiveParent", 0);
    sprite("childOfInactive", 0, &parent.entity());
    parent.entity().setActive(false);
    scene.createEntity("emptyText").addComponent<TextRenderer>();

    EXPECT_EQ(drawn(), (std::vector<std::string>{"shown"}));
}

} // namespace
} // namespace lt
