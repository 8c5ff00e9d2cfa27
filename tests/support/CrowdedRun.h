#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "battle/Battle.h"
#include "battle/TurretController.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/UpgradeItemIndex.h"
#include "platform/core/Entity.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "views/UIManager.h"

#include <cstdlib>

// The shipped game in a run of a chosen world, started by a tap on the home screen's battle
// button, with a turret that cannot fall: the world's waves keep coming while the turret
// shoots, so the crowd grows as far as it is asked to. The save is kept in memory.
class CrowdedRun {
public:
    static const GameContent& Shipped() {
        static const GameContent content = GameContent::Load(LT_ASSETS_DIR);
        return content;
    }

    CrowdedRun(int world, int enemies, uint64_t seed = 7)
        : platform_(Options(seed)), session_(Shipped(), platform_.services(), {false}),
          router_(session_.scene()) {
        step(30);
        start(world, enemies);
    }

    // Leaves the run as the settings' home button does, then plays the world again from its
    // first wave until the crowd is back.
    void playAgain(int world, int enemies) {
        session_.game().BackToHome();
        step(homeFrames);
        start(world, enemies);
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            platform_.input().beginFrame();
            session_.scene().step();
        }
    }
    int alive() {
        int count = 0;
        for (const auto& enemy : session_.game().enemyList)
            count += enemy && enemy->activeInHierarchy() ? 1 : 0;
        return count;
    }
    GameSession& session() { return session_; }
    lt::Scene& scene() { return session_.scene(); }

private:
    static constexpr int maxFrames = 60 * 60 * 30; // half an hour of game time
    static constexpr int homeFrames = 60;          // the home screen fades in before it takes taps

    void start(int world, int enemies) {
        GameManager& game = session_.game();
        game.currentWorld = world;
        game.dataManager->turretHpUpgradeData[IndexOf(HpItem::HP)].currentValue = 1e9f;
        lt::UiButton* battle = session_.ui().findControl("HomeView.GoBattle");
        if (!battle || !router_.tap(battle->entity())) std::abort();
        for (int frame = 0; alive() < enemies; ++frame) {
            if (frame > maxFrames) std::abort();
            step(1);
        }
    }

    static lt::HeadlessPlatform::Options Options(uint64_t seed) {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        options.seed = seed;
        return options;
    }

    lt::HeadlessPlatform platform_;
    GameSession session_;
    lt::UiPointerRouter router_;
};
