#pragma once

#include "battle/BattleLayout.h"
#include "game/EnemyInWorld.h"
#include "game/EnemyTemplateData.h"

#include <map>
#include <string>
#include <vector>

namespace lt {
class Entity;
class ParticleEffect;
class Scene;
} // namespace lt

class Battle;
class GameManager;

// Builds the battle from content data: the turret with its centre, fire point, range marker
// and effects, the wave generator with its spawn ring and one template per enemy kind, the
// colliders that collect stray shots, the fireballs, and the templates of shots, effects,
// pickups and floating texts. Everything is wired to the game controller, which must sit on
// its entity already; the Battle accessor is added beside it and returned.
class BattleScene {
public:
    struct Content {
        const BattleLayout& layout;
        const std::vector<EnemyTemplateData>& enemyTemplates;
        const std::vector<EnemyInWorld>& worlds;
    };

    static Battle& Build(lt::Scene& scene, GameManager& game, const Content& content);

private:
    BattleScene(lt::Scene& scene, GameManager& game, const Content& content);
    Battle& BuildAll();
    void SetLayerCollisions();
    lt::Entity& Template(const std::string& name);
    lt::Entity& BuildEffect(const std::string& name, const BattleLayout::Effect& effect);
    lt::Entity& BuildProjectileTemplate(const std::string& name, const BattleLayout::Projectile& shot,
                                        int layer);
    lt::Entity& BuildEnemyTemplate(const EnemyTemplateData& data);
    lt::Entity& EnemyShotTemplate(const std::string& sprite);
    lt::Entity& BuildTurret();
    lt::Entity& BuildGenerator();
    void BuildOutMap();
    lt::Entity& BuildFireballs(lt::Entity& turret);
    void BuildPickupAndTexts();
    void BuildCoinBurst();
    void BuildFeedbackEffects();
    lt::ParticleEffect& BuildPlacedEffect(const std::string& name, const BattleLayout::PlacedEffect& effect);
    void PlaceCamera();
    void BuildMaps();

    lt::Scene& scene_;
    GameManager& game_;
    const Content& content_;
    const BattleLayout& layout_;
    lt::Entity* hitFx_ = nullptr;
    lt::Entity* deathFx_ = nullptr;
    std::map<std::string, lt::Entity*> enemyShots_; // by sprite: kinds that shoot alike share one
};
