#pragma once

// What the game controller asks of the turret; the battle's turret implements it.
class TurretControl {
public:
    virtual ~TurretControl() = default;
    // Stats reloaded from the catalogue, health and shield full, waiting for a target.
    virtual void InitTurret() = 0;
    // Every enemy around the turret dies (a revive clears the field).
    virtual void RemoveAllEnemiesInRange() = 0;
    // A level bought during a run reaches the turret at once: damage and fire rate, then
    // maximum health, then the shield.
    virtual void UpdateAttack() = 0;
    virtual void UpdateHP() = 0;
    virtual void UpdateShieldHP() = 0;
    // The stats the in-run board shows, as the turret holds them now.
    virtual float Attack() const = 0;
    virtual float MaxHP() const = 0;
};
