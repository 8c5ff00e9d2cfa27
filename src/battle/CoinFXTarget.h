#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class Camera;
}

// Keeps the coin burst's end point at the screen's top-left corner, half a unit inside.
class CoinFXTarget : public lt::BehaviourOf<CoinFXTarget> {
public:
    lt::Ref<lt::Camera> camera; // the main camera; without one the authored place stays

    void UpdatePos();

    // First frame: the corner is known once the camera stands where it will.
    void onStart() override;
};
