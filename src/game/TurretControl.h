#pragma once

// What the game controller asks of the turret; the battle's turret implements it.
class TurretControl {
public:
    virtual ~TurretControl() = default;
    // Stats reloaded from the catalogue, health and shield full, waiting for a target.
    virtual void InitTurret() = 0;
    // Every enemy around the turret dies (a revive clears the field).
    virtual void RemoveAllEnemiesInRange() = 0;
};
