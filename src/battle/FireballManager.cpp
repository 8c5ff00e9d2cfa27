#include "battle/FireballManager.h"

#include "battle/Fireball.h"

// A recovery still under way is ended first: it would otherwise show its fireball again when it
// ends, beyond the count, and keep it burning for the whole next run.
void FireballManager::ShowFireBall(int32_t mNum) {
    for (auto& fireball : fireBallList) {
        if (!fireball) continue;
        fireball->stopAllRoutines();
        fireball->Stunt();
    }
    for (size_t i = 0; i < fireBallList.size() && static_cast<int32_t>(i) < mNum; ++i)
        if (fireBallList[i]) fireBallList[i]->Live();
}
