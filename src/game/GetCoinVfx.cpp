/*
 * Launches a coin burst from a routine: a coin is activated before its flight starts, and an empty
 * slot still takes its 0.075 s turn.
 */
#include "game/GetCoinVfx.h"

#include "game/FlyCoin.h"
#include "platform/core/Entity.h"

namespace {
constexpr float coinSpacingSeconds = 0.075f;
}

void GetCoinVfx::SpawnCoinVfx() {
    startRoutine(SpawnCoinIE());
}

lt::Routine GetCoinVfx::SpawnCoinIE() {
    for (size_t i = 0; i < coinObjectList.size(); ++i) {
        if (FlyCoin* coin = coinObjectList[i].get()) {
            coin->entity().setActive(true);
            coin->StartFly();
        }
        co_await wait(coinSpacingSeconds);
    }
}
