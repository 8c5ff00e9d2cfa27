#include "battle/FireballManager.h"

#include "battle/Fireball.h"

void FireballManager::ShowFireBall(int32_t mNum) {
    for (auto& fireball : fireBallList)
        if (fireball) fireball->Stunt();
    for (size_t i = 0; i < fireBallList.size() && static_cast<int32_t>(i) < mNum; ++i)
        if (fireBallList[i]) fireBallList[i]->Live();
}
