/*
 * Picks a sprite name each frame from the flags that the entity's Animator holds. The attack
 * picture comes before walking, and walking time only adds up while Walk is set, so a halted enemy
 * keeps its last step.
 */
#include "battle/EnemyPose.h"

#include "battle/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

void EnemyPose::onCreate() {
    sprite_ = lt::Ref<lt::SpriteRenderer>(entity().getComponent<lt::SpriteRenderer>());
    animator_ = lt::Ref<Animator>(entity().getComponent<Animator>());
}

void EnemyPose::onUpdate() {
    const Animator* flags = animator_.get();
    if (!flags) return;
    if (flags->GetBool(Animator::FLAG::Attack)) {
        Show(attackSuffix);
        return;
    }
    if (flags->GetBool(Animator::FLAG::Walk)) walked_ += time().deltaTime;
    // With stepSeconds 0.25, 0.6 seconds walked gives floor(2.4) = 2, and 2 % 2 = 0 picks the
    // first picture. stepSeconds must be above zero.
    const auto step = static_cast<size_t>(std::floor(walked_ / stepSeconds)) % walkSuffixes.size();
    Show(walkSuffixes[step]);
}

// Writes the name only when the picture changes, so a standing pose costs a comparison.
void EnemyPose::Show(std::string_view suffix) {
    lt::SpriteRenderer* renderer = sprite_.get();
    if (!renderer) return;
    const bool same = renderer->sprite.size() == spriteSet.size() + suffix.size() &&
                      renderer->sprite.compare(0, spriteSet.size(), spriteSet) == 0 &&
                      renderer->sprite.compare(spriteSet.size(), suffix.size(), suffix) == 0;
    if (same) return;
    renderer->sprite = spriteSet;
    renderer->sprite += suffix;
}
