/*
 * Plays one pooled text from start to finish: InitText sets its colour and words and starts the
 * rise, the end of the rise starts Shrink, and the end of the shrink returns the entity to the
 * pool.
 */
#include "game/FloatingText.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/TextRenderer.h"

namespace {
constexpr float riseHeight = 0.25f;
constexpr float riseSeconds = 0.25f;
constexpr float lingerSeconds = 0.35f;
constexpr float shrinkSeconds = 0.25f;
} // namespace

void FloatingText::onCreate() {
    contentText = entity().getComponentInChildren<lt::TextRenderer>();
}

void FloatingText::InitText(const std::string& mValue, TYPE currentType) {
    if (lt::TextRenderer* text = contentText.get()) {
        ApplyColor(*text, currentType);
        text->text = mValue;
    }
    entity().setLocalScale({1, 1, 1}); // a pooled text comes back shrunk to nothing
    // The height counts from where the text stands, so a text at y = 2 ends at 2.25.
    scene()
        .tweens()
        .move(entity(), {0, riseHeight, 0}, riseSeconds)
        .setRelative()
        .setEase(lt::Ease::Linear)
        .onComplete([this] { Shrink(); });
}

// The colour order differs from the enumeration: COIN is 0 there but uses entry 1, GOLD is 1 but
// uses entry 0, so the value cannot serve as the index.
void FloatingText::ApplyColor(lt::TextRenderer& text, TYPE currentType) const {
    size_t index = 0;
    switch (currentType) {
    case TYPE::GOLD:
        index = 0;
        break;
    case TYPE::COIN:
        index = 1;
        break;
    case TYPE::CRIT:
        index = 2;
        break;
    default:
        return;
    }
    if (index < colorArr.size()) text.color = colorArr[index];
}

void FloatingText::Shrink() {
    scene()
        .tweens()
        .scale(entity(), {0, 0, 0}, shrinkSeconds)
        .setDelay(lingerSeconds)
        .setEase(lt::Ease::Linear)
        .onComplete([this] { scene().pool().giveBack(entity()); });
}
