/*
 * Rejects hidden, unnamed or fully transparent sprites before asking the entity.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Entity.h"

namespace lt {

bool SpriteRenderer::drawn() const {
    return visible && !sprite.empty() && color.a > 0 && entity().activeInHierarchy();
}

} // namespace lt
