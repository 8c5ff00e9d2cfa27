/*
 * Builds the battle's entities from the authored layout and the content's enemy and world data,
 * and connects them to the game manager. Some entities stand in the scene from the start, such as
 * the turret, walls, fireballs and maps; others are inactive templates that the controllers hold
 * references to, such as shots, enemies, pickups and texts. BuildAll runs the steps in an order
 * where each finds what it refers to already made, and ends by filling in the Battle component and
 * the manager's own fields.
 */
#include "battle/BattleScene.h"

#include "battle/Animator.h"
#include "battle/Battle.h"
#include "battle/CoinFXTarget.h"
#include "battle/EnemyController.h"
#include "battle/EnemyGenerator.h"
#include "battle/EnemyPose.h"
#include "battle/EnemyProjectile.h"
#include "battle/Fireball.h"
#include "battle/FireballManager.h"
#include "battle/RemoveObject.h"
#include "battle/SortingLayerBaseOnYAxis.h"
#include "battle/Tags.h"
#include "battle/TurretController.h"
#include "battle/TurretProjectile.h"
#include "game/FloatingText.h"
#include "game/FlyCoin.h"
#include "game/GameManager.h"
#include "game/GetCoinVfx.h"
#include "game/GiftItem.h"
#include "platform/core/Collider.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <cmath>

namespace {

constexpr float degToRad = 3.14159265358979323846f / 180.0f;
// A particle of size 0.5 shrinks to 0.15 by the end of its life.
constexpr float particleEndSizeShare = 0.3f;

// A width and height of 0 keep the picture's own size.
lt::SpriteRenderer& AddSprite(lt::Entity& entity, lt::SpriteName sprite, float width, float height,
                              int order) {
    auto& renderer = entity.addComponent<lt::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {width, height};
    renderer.sortingOrder = order;
    return renderer;
}

// The particles fade out because the end colour is the start colour with zero alpha. playOnEnable
// is true for templates, whose clones start playing once enabled, and false for effects that stand
// in the scene until they are played.
lt::ParticleEffect& AddEffect(lt::Entity& entity, const BattleLayout::Effect& effect, bool playOnEnable) {
    auto& fx = entity.addComponent<lt::ParticleEffect>();
    fx.sprite = effect.sprite;
    fx.count = effect.count;
    fx.lifetime = effect.lifetime;
    fx.speed = effect.speed;
    fx.startSize = effect.size;
    fx.endSize = effect.size * particleEndSizeShare;
    fx.startColor = effect.color;
    fx.endColor = {effect.color.r, effect.color.g, effect.color.b, 0};
    fx.duration = effect.duration;
    fx.loop = effect.loop;
    fx.playOnEnable = playOnEnable;
    return fx;
}

// Angles run counterclockwise from +x: radius 5 at 90 degrees lies 5 above the centre.
lt::Vec3 OnCircle(lt::Vec3 centre, float radius, float degrees) {
    return centre + lt::Vec3{lt::cosine(degrees * degToRad), lt::sine(degrees * degToRad), 0} * radius;
}

// Layer 3 gives the mask 8. The layer has to be between 0 and 31 for the shift to be defined.
uint32_t LayerBit(int layer) {
    return 1u << layer;
}

} // namespace

// The builder lives only for this call; the Battle it returns belongs to the game manager's entity
// and stays.
Battle& BattleScene::Build(lt::Scene& scene, GameManager& game, const Content& content) {
    return BattleScene(scene, game, content).BuildAll();
}

BattleScene::BattleScene(lt::Scene& scene, GameManager& game, const Content& content)
    : scene_(scene), game_(game), content_(content), layout_(content.layout) {}

Battle& BattleScene::BuildAll() {
    SetLayerCollisions();
    // The two effects come first because later steps store references to them: shots and fireballs
    // take hitFx_, enemies take deathFx_.
    hitFx_ = &BuildEffect("HitFx", layout_.hitFx);
    deathFx_ = &BuildEffect("DeathFx", layout_.deathFx);
    lt::Entity& turret = BuildTurret();
    lt::Entity& generator = BuildGenerator();
    BuildOutMap();
    // The fireballs need the finished turret, as they are placed around its position and keep it
    // as their target.
    lt::Entity& fireballs = BuildFireballs(turret);
    BuildPickupAndTexts();
    PlaceCamera();
    BuildCoinBurst();
    BuildFeedbackEffects();
    BuildMaps();

    // Battle goes on the controller's own entity. Its references can be set only now that the
    // turret, generator and fireballs exist.
    Battle& battle = game_.entity().addComponent<Battle>();
    battle.turret = lt::Ref<TurretController>(turret.getComponent<TurretController>());
    battle.generator = lt::Ref<EnemyGenerator>(generator.getComponent<EnemyGenerator>());
    battle.fireballs = lt::Ref<FireballManager>(fireballs.getComponent<FireballManager>());
    // The manager gets the same three objects as Battle, so both must be changed together if one
    // of them is ever replaced.
    game_.turretController = battle.turret.get();
    game_.enemyGenerator = battle.generator.get();
    game_.fireBallManager = battle.fireballs.get();
    game_.enemyAttackRange = layout_.enemies.enemyAttackRange;
    return battle;
}

// Only the pairs a rule listens to are tested: shots against their targets and the
// colliders that collect them, fireballs against enemies.
void BattleScene::SetLayerCollisions() {
    const auto& l = layout_.layers;
    const int layers[] = {l.enemy, l.tower, l.turretProjectile, l.enemyProjectile, l.fireball, l.outMap};
    lt::PhysicsWorld& physics = scene_.physics();
    // Every pair is switched off first, a layer with itself included, so that only the four pairs
    // below are left on. A new rule between two layers needs its own line there.
    for (int a : layers)
        for (int b : layers)
            physics.setLayerCollision(a, b, false);
    physics.setLayerCollision(l.turretProjectile, l.enemy, true);
    physics.setLayerCollision(l.turretProjectile, l.outMap, true);
    physics.setLayerCollision(l.fireball, l.enemy, true);
    physics.setLayerCollision(l.enemyProjectile, l.tower, true);
}

// There is one template for each sprite name, so enemies that name the same sprite share it. The
// reference into enemyShots_ lets the first request fill the slot that later requests find.
lt::Entity& BattleScene::EnemyShotTemplate(const std::string& sprite) {
    lt::Entity*& shot = enemyShots_[sprite];
    if (shot) return *shot;
    // A copy, so that an enemy's own sprite does not change the layout for the others. An empty
    // name keeps the layout's sprite.
    BattleLayout::Projectile look = layout_.enemyProjectile;
    if (!sprite.empty()) look.sprite = sprite;
    shot = &BuildProjectileTemplate("EnemyProjectile", look, layout_.layers.enemyProjectile);
    shot->addComponent<EnemyProjectile>().projectileFx = lt::Ref<lt::Entity>(hitFx_);
    return *shot;
}

// Templates stay inactive; they are only ever cloned.
lt::Entity& BattleScene::Template(const std::string& name) {
    lt::Entity& entity = scene_.createEntity(name);
    entity.setActive(false);
    return entity;
}

lt::Entity& BattleScene::BuildEffect(const std::string& name, const BattleLayout::Effect& effect) {
    lt::Entity& fx = Template(name);
    AddEffect(fx, effect, true);
    // Removal is timed by the whole effect's duration, not by the lifetime of one particle.
    fx.addComponent<RemoveObject>().removeAfter = effect.duration;
    return fx;
}

// Builds what the turret's and the enemies' shots have in common: layer, picture and collider. The
// caller adds the component that makes it one or the other.
lt::Entity& BattleScene::BuildProjectileTemplate(const std::string& name,
                                                 const BattleLayout::Projectile& shot, int layer) {
    lt::Entity& projectile = Template(name);
    projectile.layer = layer;
    AddSprite(projectile, shot.sprite, 0, 0, shot.order);
    projectile.addComponent<lt::CircleCollider>().radius = shot.colliderRadius;
    return projectile;
}

// Builds one inactive enemy from its data: picture, collider, flags, pose, controller and the
// point it fires from. The hit and death effects and the shot are shared templates, not parts of
// the enemy.
lt::Entity& BattleScene::BuildEnemyTemplate(const EnemyTemplateData& data) {
    lt::Entity& enemy = Template(data.name);
    enemy.tag = std::string(Tags::Enemy);
    enemy.layer = layout_.layers.enemy;
    lt::SpriteRenderer& look = AddSprite(enemy, {}, 0, 0, layout_.enemies.order);
    auto& box = enemy.addComponent<lt::BoxCollider>();
    box.size = {data.colliderWidth, data.colliderHeight, 0};
    box.isTrigger = false; // shots and fireballs are the triggers; enemies among themselves never meet
    enemy.addComponent<Animator>();
    auto& pose = enemy.addComponent<EnemyPose>();
    pose.SetSpriteSet(data.sprite);
    // The renderer was added without a picture, so it takes the first of the pose's set; the set
    // has to be chosen before this.
    look.sprite = pose.pictures[0];
    auto& controller = enemy.addComponent<EnemyController>();
    controller.enemyID = data.enemyID;
    controller.isBoss = data.isBoss;
    // Any attack type other than RANGE becomes MELEE.
    controller.currentType = data.currentType == Enemy::AttackType::RANGE ? EnemyController::TYPE::RANGE
                                                                          : EnemyController::TYPE::MELEE;
    controller.attackSpeed = data.attackSpeed;
    // Only ranged enemies ask for a shot template, so a sprite that no ranged enemy uses gets
    // none.
    if (controller.currentType == EnemyController::TYPE::RANGE)
        controller.enemyProjectile = lt::Ref<lt::Entity>(EnemyShotTemplate(data.projectileSprite));
    controller.bloodFx = lt::Ref<lt::Entity>(deathFx_);
    enemy.addComponent<SortingLayerBaseOnYAxis>().type = SortingLayerBaseOnYAxis::TypeSorting::Update;
    // The child is named from the controller's own field, so the name is kept in one place.
    scene_.createEntity(controller.firePosName, &enemy).setLocalPosition(layout_.enemies.firePos);
    return enemy;
}

lt::Entity& BattleScene::BuildTurret() {
    const auto& t = layout_.turret;
    lt::Entity& turret = scene_.createEntity("Turret");
    turret.tag = std::string(Tags::Tower);
    turret.layer = layout_.layers.tower;
    turret.setPosition(t.position);
    turret.addComponent<lt::CircleCollider>().radius = t.colliderRadius;
    // Stays null until a part with the aiming sprite's name turns up. If several parts share that
    // sprite, the last one becomes the barrel.
    lt::Entity* barrel = nullptr;
    for (const auto& part : t.sprites) {
        lt::Entity& piece = scene_.createEntity(part.sprite, &turret);
        // Offsets are local to the turret, so moving the turret in the layout takes its parts
        // along.
        piece.setLocalPosition(part.offset);
        AddSprite(piece, part.sprite, part.width, part.height, part.order);
        if (part.sprite == t.aimingSprite) barrel = &piece;
    }
    lt::Entity& center = scene_.createEntity("Center", &turret);
    center.setLocalPosition(t.center);
    lt::Entity& firePoint = scene_.createEntity("FirePoint", &turret);
    firePoint.setLocalPosition(t.firePoint);
    lt::Entity& marker = scene_.createEntity("RangeMarker", &turret);
    marker.setLocalPosition(t.rangeMarker.offset);
    // The width is passed for both sides because it is the marker's diameter; the layout's height
    // is not used here.
    AddSprite(marker, t.rangeMarker.sprite, t.rangeMarker.width, t.rangeMarker.width, t.rangeMarker.order);
    // Both effects are children of the turret and do not start by themselves; the controller gets
    // references to them below.
    auto& shield = AddEffect(scene_.createEntity("ShieldFx", &turret), t.shieldFx, false);
    auto& dust = AddEffect(scene_.createEntity("DustFx", &turret), t.dustFx, false);
    // The turret's sorting is of the one-time kind, while enemies use the updating kind.
    turret.addComponent<SortingLayerBaseOnYAxis>().type = SortingLayerBaseOnYAxis::TypeSorting::OneTime;

    auto& controller = turret.addComponent<TurretController>();
    controller.turretCenter = lt::Ref<lt::Entity>(center);
    controller.firePoint = lt::Ref<lt::Entity>(firePoint);
    controller.barrel = lt::Ref<lt::Entity>(barrel);
    controller.attackRangeSpr = lt::Ref<lt::Entity>(marker);
    // The controller expects a mask of layers, not a layer number, hence the conversion.
    controller.enemyMask = LayerBit(layout_.layers.enemy);
    controller.shieldFx = lt::Ref<lt::ParticleEffect>(shield);
    controller.dustFx = lt::Ref<lt::ParticleEffect>(dust);
    lt::Entity& shot = BuildProjectileTemplate("TurretProjectile", layout_.turretProjectile,
                                               layout_.layers.turretProjectile);
    // Turret shots and enemy shots share the same hit effect template.
    shot.addComponent<TurretProjectile>().projectileFx = lt::Ref<lt::Entity>(hitFx_);
    controller.turretProjectile = lt::Ref<lt::Entity>(shot);
    return turret;
}

lt::Entity& BattleScene::BuildGenerator() {
    lt::Entity& generator = scene_.createEntity("EnemyGenerator");
    lt::Entity& points = scene_.createEntity("SpawnPoints", &generator);
    const auto& ring = layout_.spawnRing;
    for (int i = 0; i < ring.count; ++i) {
        // Eight points from a start angle of 0 stand at 0, 45, 90 and so on up to 315 degrees. A
        // count of 0 makes no points and never reaches the division.
        const float angle = ring.startAngle + 360.0f * static_cast<float>(i) / static_cast<float>(ring.count);
        // The ring is centred on the turret's place in the layout and set in world coordinates.
        scene_.createEntity("SpawnPoint" + std::to_string(i), &points)
            .setPosition(OnCircle(layout_.turret.position, ring.radius, angle));
    }
    auto& controller = generator.addComponent<EnemyGenerator>();
    controller.levelData = content_.worlds;
    // Templates are found by name, so names must be unique: a second entry with the same name
    // would replace the first.
    for (const EnemyTemplateData& data : content_.enemyTemplates)
        controller.enemyTemplates[data.name] = lt::Ref<lt::Entity>(BuildEnemyTemplate(data));
    return generator;
}

// Places the boxes around the field that collect the turret's shots. Of all layers, only the
// turret projectiles are tested against these.
void BattleScene::BuildOutMap() {
    for (size_t i = 0; i < layout_.outMap.size(); ++i) {
        const auto& box = layout_.outMap[i];
        lt::Entity& wall = scene_.createEntity("OutMap" + std::to_string(i));
        wall.tag = std::string(Tags::OutMap);
        wall.layer = layout_.layers.outMap;
        wall.setPosition(box.center);
        auto& collider = wall.addComponent<lt::BoxCollider>();
        collider.size = box.size;
        collider.isTrigger = false;
    }
}

lt::Entity& BattleScene::BuildFireballs(lt::Entity& turret) {
    const auto& f = layout_.fireballs;
    lt::Entity& holder = scene_.createEntity("Fireballs");
    auto& manager = holder.addComponent<FireballManager>();
    for (size_t i = 0; i < f.list.size(); ++i) {
        lt::Entity& ball = scene_.createEntity("Fireball" + std::to_string(i), &holder);
        ball.layer = layout_.layers.fireball;
        // This is a world position, taken from the turret as built, so the turret must already
        // stand in its place.
        ball.setPosition(OnCircle(turret.position(), f.list[i].radius, f.list[i].angle));
        AddSprite(ball, f.sprite, 0, 0, f.order);
        ball.addComponent<lt::CircleCollider>().radius = f.colliderRadius;
        auto& fireball = ball.addComponent<Fireball>();
        fireball.target = lt::Ref<lt::Entity>(turret);
        fireball.degreesPerSecond = f.degreesPerSecond;
        fireball.projectileFx = lt::Ref<lt::Entity>(hitFx_);
        // The list keeps the layout's order, which is the order in which the fireballs are shown.
        manager.fireBallList.emplace_back(fireball);
    }
    // Called after the loop, when the manager's list is complete.
    manager.ShowFireBall(0);
    return holder;
}

void BattleScene::BuildPickupAndTexts() {
    const auto& p = layout_.pickup;
    lt::Entity& pickup = Template("GiftItem");
    // The pickup starts with the coin picture, so the layout must list at least one sprite. The
    // component gets the whole list.
    AddSprite(pickup, p.sprites[0], p.size, p.size, p.order);
    pickup.addComponent<GiftItem>().spriteList.assign(p.sprites.begin(), p.sprites.end());
    game_.giftItem = lt::Ref<lt::Entity>(pickup);

    // Both floating texts are built alike and differ only in name and style. The result is a
    // reference to an inactive template.
    auto text = [this](const std::string& name, const BattleLayout::FloatingTextStyle& style) {
        lt::Entity& entity = Template(name);
        auto& renderer = entity.addComponent<lt::TextRenderer>();
        renderer.fontSize = style.fontSize;
        renderer.sortingOrder = style.order;
        entity.addComponent<FloatingText>().colorArr = style.colors;
        return lt::Ref<lt::Entity>(entity);
    };
    game_.giftFLoatingTxt = text("GiftFloatingText", layout_.giftText);
    game_.effectFLoatingTxt = text("EffectFloatingText", layout_.effectText);
}

void BattleScene::BuildFeedbackEffects() {
    const auto& f = layout_.feedbackFx;
    game_.upgradeTurretFx = &BuildPlacedEffect("UpgradeTurretFx", f.upgradeTurret);
    game_.clickFx = &BuildPlacedEffect("ClickFx", f.click);
    game_.gemsFx = &BuildPlacedEffect("GemsFx", f.gems);
}

// Unlike BuildEffect, this makes an active entity at a fixed place, with no timed removal, so the
// same effect can be played again and again. The order is set here because AddEffect leaves it
// alone.
lt::ParticleEffect& BattleScene::BuildPlacedEffect(const std::string& name,
                                                   const BattleLayout::PlacedEffect& effect) {
    lt::Entity& holder = scene_.createEntity(name);
    holder.setPosition(effect.position);
    lt::ParticleEffect& fx = AddEffect(holder, effect.look, false);
    fx.sortingOrder = effect.order;
    return fx;
}

// Lays out the path and the coins that fly along it. The layout needs at least one waypoint, since
// the first is the coins' start and the last is their target.
void BattleScene::BuildCoinBurst() {
    const auto& c = layout_.coinBurst;
    lt::Entity& holder = scene_.createEntity("CoinBurst");
    std::vector<lt::Ref<lt::Entity>> path;
    for (size_t i = 0; i < c.waypoints.size(); ++i) {
        lt::Entity& point = scene_.createEntity("Waypoint" + std::to_string(i), &holder);
        point.setPosition(c.waypoints[i]);
        path.emplace_back(point);
    }
    // Only the last waypoint gets this component, together with the main camera; the others stay
    // where the layout puts them.
    path.back()->addComponent<CoinFXTarget>().camera = game_.mainCamera;
    auto& burst = holder.addComponent<GetCoinVfx>();
    for (int i = 0; i < c.coins; ++i) {
        lt::Entity& coin = scene_.createEntity("Coin" + std::to_string(i), &holder);
        coin.setPosition(c.waypoints.front());
        AddSprite(coin, c.sprite, c.size, c.size, c.order);
        auto& fly = coin.addComponent<FlyCoin>();
        // Each coin has its own list, but the references in it lead to the same waypoints, so
        // moving a waypoint counts for all coins.
        fly.path = path;
        // The coins wait inactive at the first waypoint, and the burst holds them in its list.
        coin.setActive(false);
        burst.coinObjectList.emplace_back(fly);
    }
    game_.getCoinVfx = &burst;
}

// A run without a screen has no camera.
void BattleScene::PlaceCamera() {
    if (lt::Camera* camera = game_.mainCamera.get()) camera->entity().setPosition(layout_.camera.position);
}

void BattleScene::BuildMaps() {
    const auto& m = layout_.maps;
    for (size_t i = 0; i < m.sprites.size(); ++i) {
        lt::Entity& map = scene_.createEntity("Map" + std::to_string(i));
        // Maps stand where the camera looks, as the layout gives it, so this works without a
        // camera too.
        map.setPosition(layout_.camera.position);
        AddSprite(map, m.sprites[i], m.width, m.height, m.order);
        // Only the first world's map is shown at the start. The manager's list has the layout's
        // order, so an index there means the same map as in the layout.
        map.setActive(i == 0);
        game_.mapList.emplace_back(map);
    }
}
