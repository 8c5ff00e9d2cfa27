#pragma once

#include "platform/base/Color.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace lt {
class TextRenderer;
}

// A number or label that rises over the battle, lingers, shrinks away and goes back to the
// object pool: 0.25 s rising, 0.35 s still, 0.25 s shrinking, all in game time.
class FloatingText : public lt::BehaviourOf<FloatingText> {
public:
    enum class TYPE { COIN = 0, GOLD = 1, CRIT = 2 };

    std::vector<lt::Color> colorArr;       // content data: [0] gold, [1] coin, [2] critical hit
    lt::Ref<lt::TextRenderer> contentText; // found in the entity's own tree when it is created

    // When the instance is made: binds the text of this instance, not the template's.
    void onCreate() override;
    // Called right after the text is taken from the pool at its position.
    void InitText(const std::string& mValue, TYPE currentType);

private:
    void ApplyColor(lt::TextRenderer& text, TYPE currentType) const;
    void Shrink();
};
