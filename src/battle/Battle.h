#pragma once

#include "game/UpgradeItemIndex.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace lt {
class Random;
}

class BattleScreens;
class BattleSounds;
class EnemyGenerator;
class FireballManager;
class GameManager;
class TurretController;

// How battle code reaches its own managers (GameManager holds them only by interface),
// the screens and sounds it calls, and the upgrade values it reads. It sits on the game
// controller's entity; the battle scene builder puts it there.
class Battle : public lt::Cloneable<Battle> {
public:
    lt::Ref<TurretController> turret;
    lt::Ref<EnemyGenerator> generator;
    lt::Ref<FireballManager> fireballs;
    BattleScreens* screens;
    BattleSounds* sounds;
    double damageDealt = 0; // the hit points the enemies lost, summed; the balance tools read it per wave

    Battle();

    // The battle of the running game controller.
    static Battle& get();
    static GameManager& game();
    static lt::Random& random();
    // A text of the current language by its identifier's name.
    static std::string text(const std::string& textId);

    // currentValue of an item of the attack, defence and satellite lists, in single precision,
    // read at the moment of use so that a purchase counts at once.
    static float ATK(AtkItem item);
    static float HP(HpItem item);
    static float SATELLITE(SatelliteItem item);
};
