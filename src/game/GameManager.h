#pragma once

#include "game/FloatingText.h"
#include "game/GiftItem.h"
#include "platform/base/Vec3.h"
#include "platform/base/WiredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lt {
class Camera;
class Entity;
class ParticleEffect;
} // namespace lt

class ConfigManager;
class DataManager;
class TurretControl;
class WaveControl;
class FireballControl;
class GameScreens;
class GetCoinVfx;
class SavedProgress;
class UpgradeItemModel;

// The one game controller: game state, the run's counters, the player's currencies, the
// world, the revive counter and the attribute-set unlock levels. Everything reaches the
// other managers and the views through GameManager::instance.
class GameManager : public lt::BehaviourOf<GameManager> {
public:
    enum class GAME_STATE { HOME_MENU = 0, PLAYING = 1, PAUSING = 2, GAME_OVER = 3, WIN = 4 };
    // The state's own name, "HOME_MENU", for dumps and logs.
    static const char* StateName(GAME_STATE state);

    // One per thread: simulations run a game on each. Constant-initialised, so other files read it
    // directly instead of through a per-thread start-up call.
    static constinit thread_local GameManager* instance;

    // Content data, wired by the scene assembly.
    ConfigManager* configManager = nullptr;
    DataManager* dataManager = nullptr;
    TurretControl* turretController = nullptr;
    WaveControl* enemyGenerator = nullptr;
    std::vector<lt::Ref<lt::Entity>> mapList;
    FireballControl* fireBallManager = nullptr;
    float enemyAttackRange = 0;
    lt::Ref<lt::Entity> giftItem;
    lt::Ref<lt::Entity> giftFLoatingTxt;
    lt::Ref<lt::Entity> effectFLoatingTxt;

    std::vector<lt::Ref<lt::Entity>> enemyList;
    int32_t currentCoin = 0;
    int32_t currentGold = 0;
    int32_t goldInGame = 0;
    int32_t gemsInGame = 0;
    int32_t currentGem = 0;
    int32_t currentKilledEnemy = 0;
    int32_t currentKilledBoss = 0;
    int32_t currentCrystal = 0;
    int32_t currentWorld = 0;
    int32_t bestWave = 0;
    int32_t remainRetrive = 0;
    int32_t turretUnlockAtkLevel = 0;
    int32_t turretUnlockHpLevel = 0;
    int32_t turretUnlockResourceLevel = 0;
    int32_t turretUnlockAlliesLevel = 0;
    lt::Ref<lt::ParticleEffect> upgradeTurretFx;
    lt::Ref<lt::ParticleEffect> clickFx;
    lt::Ref<lt::ParticleEffect> gemsFx;
    GetCoinVfx* getCoinVfx = nullptr;
    GameScreens* uiManager = nullptr;
    lt::Ref<lt::Camera> mainCamera; // content data: turns the pointer into a world point
    GAME_STATE currentState = GAME_STATE::HOME_MENU;

    // The debug keys act only when the game was started with its debug option.
    bool debugKeys = false;

    // Flow
    void InitGame();
    void LoadWorld();
    void BackToHome();
    void Retrive();
    void ChangeGameSpeed();
    void ChangeGameSpeed15X();
    void ChangeGameSpeed2X();
    void DefaultSpeed();
    void GenGift(int32_t coinNum, int32_t goldNum, lt::Vec3 genPos);
    void SpawnFLoatingTxt(const std::string& mContent, FloatingText::TYPE mType, lt::Vec3 genPos);
    void SpawnEffectTxt(const std::string& mContent, FloatingText::TYPE mType, lt::Vec3 genPos);
    void PlayClickFx();
    void RemoveAllEnemies();
    void CheckSystemLang();

    // Worlds: the game stays on the last world once it has been won.
    int32_t WorldCount() const;
    int32_t ClampWorld(int32_t world) const;
    // After a won world: the next world, or the last one again.
    void AdvanceWorld();

    // Currencies and saved progress
    void GetFirstData();
    void LoadData();
    void SaveAllData();
    void SaveCurrency();
    void MoreGold(int32_t moreGold);
    void MoreGems(int32_t moreGems);
    void SubGold(int32_t subGold);
    void SubGem(int32_t subGem);
    void MoreX4Coin();
    void CalBonusReward();
    void GetRWGameOver();
    void GetRWGameOverX2();
    // The gold to keep: currentGold with every amount still flying in, so a pause, quit or
    // kill during the one-second flight loses nothing.
    int32_t StoredGold() const;

    // Hooks
    // At creation: takes the one instance and sets the target frame rate.
    void onCreate() override;
    // First frame: the start-up sequence (saved state, language, catalogue, turret, screens).
    void onStart() override;
    // Every frame: the debug keys, when enabled.
    void onUpdate() override;
    // Application events: the whole saved state is written on pause, focus loss and quit.
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;
    // Removal: gives up the instance if it is still this controller's.
    void onDestroy() override;

private:
    lt::Routine GenGiftIE(int32_t coinNum, int32_t goldNum, lt::Vec3 genPos);
    lt::Routine GoldFlightIE(int32_t moreGold);
    void ClaimRun(int32_t times);
    void DropGift(GiftItem::TYPE type, lt::Vec3 genPos);
    void SpawnText(const lt::Entity& original, const std::string& mContent, FloatingText::TYPE mType,
                   lt::Vec3 genPos);
    void ShowFirstScreens();
    void ApplyDebugKeys();
    void SetTimeScale(float scale);
    SavedProgress Progress() const;
    int32_t RoundedValue(const std::vector<UpgradeItemModel>& items, size_t index) const;

    int64_t goldInFlight_ = 0; // sum of MoreGold amounts not yet in currentGold
    lt::WiredPart giftWired_{"GameManager.giftItem"};
    lt::WiredPart giftTextWired_{"GameManager.giftFLoatingTxt"};
    lt::WiredPart effectTextWired_{"GameManager.effectFLoatingTxt"};
};
