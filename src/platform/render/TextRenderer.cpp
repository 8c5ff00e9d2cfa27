/*
 * Rejects hidden, empty or fully transparent text before asking the entity.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Entity.h"

namespace lt {

bool TextRenderer::drawn() const {
    return visible && !text.empty() && color.a > 0 && entity().activeInHierarchy();
}

} // namespace lt
