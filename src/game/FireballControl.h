#pragma once

#include <cstdint>

// What the game controller asks of the orbiting fireballs; the battle implements it.
class FireballControl {
public:
    virtual ~FireballControl() = default;
    // Exactly count fireballs (at most the number authored) orbit the turret.
    virtual void ShowFireBall(int32_t count) = 0;
};
