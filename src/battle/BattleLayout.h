#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"

#include <string>
#include <vector>

// The battle scene as authored in assets/scene/battle.json: where everything stands, what it
// looks like and how large it is. Plain data, read and checked once by BattleLayoutReader.
struct BattleLayout {
    struct Layers {
        int enemy = 0;
        int tower = 0;
        int turretProjectile = 0;
        int enemyProjectile = 0;
        int fireball = 0;
        int outMap = 0;
    };
    struct SpritePart {
        std::string sprite;
        lt::Vec3 offset{};
        float width = 0; // world units; 0 keeps the picture's own size
        float height = 0;
        int order = 0;
    };
    struct Effect {
        std::string sprite;
        int count = 0;
        float lifetime = 0; // of one particle
        float speed = 0;
        float size = 0;
        lt::Color color{};
        float duration = 0; // of the whole effect: it goes back to the pool after this
        bool loop = false;
    };
    // An effect at a fixed place of the world; one drawn over the interface has an order of at
    // least the draw list's overInterfaceOrder.
    struct PlacedEffect {
        Effect look;
        lt::Vec3 position{};
        int order = 0;
    };
    // The controller's answers to the player: an upgrade bought (at the turret), a touch (moved to
    // the touch point when played), gems added (at the gem counter).
    struct FeedbackEffects {
        PlacedEffect upgradeTurret;
        PlacedEffect click;
        PlacedEffect gems;
    };
    struct Turret {
        lt::Vec3 position{};
        std::vector<SpritePart> sprites;
        std::string aimingSprite; // the part that turns to the target; drawn aiming along +x
        float colliderRadius = 0;
        lt::Vec3 center{};
        lt::Vec3 firePoint{};
        SpritePart rangeMarker; // its width is the marker's diameter at scale 1
        Effect shieldFx;
        Effect dustFx;
    };
    struct Projectile {
        std::string sprite;
        float colliderRadius = 0;
        int order = 0;
    };
    struct Enemies {
        lt::Vec3 firePos{};
        int order = 0;
        float enemyAttackRange = 0; // where melee enemies stop, world units from the turret
    };
    struct SpawnRing {
        float radius = 0;
        int count = 0;
        float startAngle = 0; // degrees
    };
    struct Box {
        lt::Vec3 center{};
        lt::Vec3 size{};
    };
    struct Fireball {
        float radius = 0;
        float angle = 0; // degrees, counterclockwise from +x
    };
    struct Fireballs {
        std::string sprite;
        float colliderRadius = 0;
        float degreesPerSecond = 0;
        int order = 0;
        std::vector<Fireball> list; // in showing order
    };
    struct Pickup {
        std::vector<std::string> sprites; // [0] coin, [1] gold
        float size = 0;
        int order = 0;
    };
    struct FloatingTextStyle {
        std::vector<lt::Color> colors; // [0] gold, [1] coin, [2] critical hit
        float fontSize = 0;
        int order = 0;
    };
    struct CoinBurst {
        std::string sprite;
        float size = 0;
        int coins = 0;
        std::vector<lt::Vec3> waypoints; // from the centre of the field to the top-left corner
        int order = 0;
    };
    // Where the main camera looks: the turret sits in the middle of the strip between the HUD
    // and the upgrade board, which covers the bottom of the view during a run.
    struct Camera {
        lt::Vec3 position{};
    };
    // One picture per world, each standing where the camera looks and filling its view.
    struct Maps {
        std::vector<std::string> sprites;
        float width = 0;
        float height = 0;
        int order = 0;
    };

    Layers layers;
    Camera camera;
    Turret turret;
    Projectile turretProjectile;
    Projectile enemyProjectile;
    Enemies enemies;
    Effect hitFx;
    Effect deathFx;
    FeedbackEffects feedbackFx;
    SpawnRing spawnRing;
    std::vector<Box> outMap;
    Fireballs fireballs;
    Pickup pickup;
    FloatingTextStyle giftText;
    FloatingTextStyle effectText;
    CoinBurst coinBurst;
    Maps maps;
};
