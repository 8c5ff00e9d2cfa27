#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteName.h"

namespace lt {

// A sprite drawn in the world at its entity's position, rotation and scale.
// The sprite's pivot (from the sprite manifest) sits on the entity's position.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    SpriteName sprite; // a name in assets/sprites/manifest.json
    Vec2 size{};       // world units; zero: the manifest size over its pixelsPerWorldUnit
    Color color{};     // multiplies the sprite, alpha included
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0; // higher draws later, in front
    bool visible = true;

    bool drawn() const;
};

} // namespace lt
