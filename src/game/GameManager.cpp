/*
 * Carries the player from the home menu through a run and back, and keeps the currencies on the
 * way. onStart loads the saved progress, builds the upgrade catalogue from it and opens the home
 * screen; InitGame then starts a run. During the run GenGift credits coins and gold a little after
 * it is called, CalBonusReward adds the end bonuses, ClaimRun pays the total into the saved
 * balances, and BackToHome clears what belonged to the run. Gold and gems are stored at each
 * change, while SaveAllData also runs when the application pauses, loses focus or quits. The
 * managers must be wired before onStart.
 */
#include "game/GameManager.h"

#include "game/Common.h"
#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/FireballControl.h"
#include "game/GameScreens.h"
#include "game/GetCoinVfx.h"
#include "game/LanguageChoice.h"
#include "game/SafeInt.h"
#include "game/SavedProgress.h"
#include "game/TurretControl.h"
#include "game/TurretLockConfig.h"
#include "game/UpgradeItemIndex.h"
#include "game/WaveControl.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/services/Localization.h"
#include "platform/services/ReviewPrompt.h"

#include <algorithm>
#include <limits>

// One pointer per thread, so games played on different threads each find their own controller; a
// thread that has created none reads null.
constinit thread_local GameManager* GameManager::instance = nullptr;

const char* GameManager::StateName(GAME_STATE state) {
    switch (state) {
    case GAME_STATE::HOME_MENU:
        return "HOME_MENU";
    case GAME_STATE::PLAYING:
        return "PLAYING";
    case GAME_STATE::PAUSING:
        return "PAUSING";
    case GAME_STATE::GAME_OVER:
        return "GAME_OVER";
    case GAME_STATE::WIN:
        return "WIN";
    }
    // Reached only by a value outside the enumeration, since every state returns above.
    return "";
}

namespace {
constexpr int targetFrameRate = 60;
constexpr int32_t firstLaunchRetrive = 5;
constexpr int32_t startRetrive = 5;
constexpr float coinGiftDelay = 0.4f;
// Counted from the coin drop, so the gold falls 0.4 + 0.5 = 0.9 s after GenGift is called.
constexpr float goldGiftDelay = 0.5f;
constexpr float goldGiftScatter = 0.1f;
constexpr float goldFlightSeconds = 1.0f;
constexpr int32_t debugGold = 10000;
constexpr int32_t debugGems = 40;
constexpr int32_t killsPerGemStep = 50;
constexpr int32_t killsPerGoldStep = 100;

// "+12" over a pickup.
std::string PlusText(int32_t amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

// The last set index of a category: a fresh game has unlocked set 0 only.
int32_t LastSet(size_t sets) {
    // An empty category gives 0 rather than -1, which keeps the range 0 to LastSet valid in
    // LoadData; three sets give 2.
    return sets > 0 ? SafeInt::Clamp(static_cast<int64_t>(sets) - 1) : 0;
}
} // namespace

// ---- Hooks

void GameManager::onCreate() {
    instance = this;
    scene().time().targetFrameRate = targetFrameRate;
}

// The order matters: GetFirstData writes the first revive count before LoadData reads it, and the
// catalogue is built before InitTurret, because the battle takes its upgraded numbers from there.
// ShowFirstScreens comes after LoadData, which hands the tutorial flags to the screens. The revive
// count set first is replaced by the loaded one.
void GameManager::onStart() {
    remainRetrive = startRetrive;
    currentState = GAME_STATE::HOME_MENU;
    GetFirstData();
    LoadData();
    CheckSystemLang();
    dataManager->LoadTurretLevel(configManager->turretConfig);
    turretController->InitTurret();
    uiManager->InitView();
    uiManager->InitHomeView();
    uiManager->ShowHomeView();
    uiManager->RefreshCurrencyText();
    enemyList.clear();
    ShowFirstScreens();
    uiManager->ShowUnclaimedReward();
}

void GameManager::ShowFirstScreens() {
    if (uiManager->FinishedTut(1) != 0) {
        uiManager->ShowSettingButton(true);
        uiManager->ShowHomeTab(true);
        return;
    }
    uiManager->ShowTut1();
    uiManager->ShowHomeTab(false);
    uiManager->ShowSettingButton(false);
}

void GameManager::onUpdate() {
    if (debugKeys) ApplyDebugKeys();
}

void GameManager::ApplyDebugKeys() {
    const lt::Input& input = *scene().services().input;
    if (input.keyPressed(lt::Key::Space)) InitGame();
    if (input.keyPressed(lt::Key::R)) Retrive();
    if (input.keyPressed(lt::Key::G)) MoreGold(debugGold);
    if (input.keyPressed(lt::Key::Q)) MoreGems(debugGems);
    if (input.keyPressed(lt::Key::S)) SaveAllData();
}

void GameManager::onApplicationPause(bool paused) {
    if (paused) SaveAllData();
}

void GameManager::onApplicationFocus(bool focused) {
    if (!focused) SaveAllData();
}

void GameManager::onApplicationQuit() {
    SaveAllData();
}

void GameManager::onDestroy() {
    // A controller created later on this thread has already taken the pointer over, and destroying
    // the older one must not clear it.
    if (instance == this) instance = nullptr;
}

// A language the player switched to holds; until then the system's decides at every start.
void GameManager::CheckSystemLang() {
    const SupportedLanguage chosen = SavedProgress::Of(scene()).ChosenLanguage().value_or(
        LanguageForSystem(scene().services().app->systemLanguage()));
    scene().services().localization->setLanguage(SupportedLanguageName(chosen));
}

// ---- Run flow

void GameManager::InitGame() {
    currentKilledEnemy = 0;
    currentKilledBoss = 0;
    goldInGame = 0;
    gemsInGame = 0;
    currentState = GAME_STATE::PLAYING;
    RemoveAllEnemies();
    turretController->InitTurret();
    // The count is a rounded curve value, halves going to even: 2.5 gives 2 fireballs, 3.5 gives
    // 4. A catalogue without this item gives 0.
    fireBallManager->ShowFireBall(
        RoundedValue(dataManager->turretSatelliteUpgradeData, IndexOf(SatelliteItem::SATELLITE_COUNT)));
    enemyGenerator->InitLevel();
    uiManager->InitGameView();
    uiManager->IniteMainBoard();
    LoadWorld();
}

void GameManager::LoadWorld() {
    for (const lt::Ref<lt::Entity>& map : mapList)
        if (map) map->setActive(false);
    // ClampWorld never returns a negative number, so the cast keeps the value. The list of maps
    // may be shorter than the list of worlds; then no map is switched on.
    const size_t world = static_cast<size_t>(ClampWorld(currentWorld));
    if (world < mapList.size() && mapList[world]) mapList[world]->setActive(true);
}

void GameManager::RemoveAllEnemies() {
    if (enemyList.empty()) return;
    for (const lt::Ref<lt::Entity>& enemy : enemyList)
        scene().destroy(enemy.get()); // a dead enemy's ref reads empty: nothing to do
    enemyList.clear();
}

// Ends the run without paying it: the run's gold and gems are set to 0 here, so ClaimRun has to
// come first. The coins and, through Refresh, the in-run upgrade levels go as well, while the
// permanent levels stay.
void GameManager::BackToHome() {
    DefaultSpeed();
    RemoveAllEnemies();
    enemyGenerator->StopSpawning();
    uiManager->HideSettingView();
    uiManager->ShowHomeView();
    uiManager->ShowHomeTab(true);
    uiManager->HideGameView();
    uiManager->HideResultView();
    currentKilledEnemy = 0;
    currentKilledBoss = 0;
    goldInGame = 0;
    gemsInGame = 0;
    currentCoin = 0;
    currentState = GAME_STATE::HOME_MENU;
    dataManager->Refresh();
    uiManager->RefreshCurrencyText();
    if (uiManager->FinishedTut(1) == 1) uiManager->ShowSettingButton(true);
    if (uiManager->FinishedTut(3) == 0) uiManager->ShowTut3();
}

// Continues the same run: unlike InitGame, this resets no kill count, reward or coin and does not
// restart the level. It does not lower remainRetrive either.
void GameManager::Retrive() {
    turretController->RemoveAllEnemiesInRange();
    currentState = GAME_STATE::PLAYING;
    turretController->InitTurret();
}

int32_t GameManager::WorldCount() const {
    return enemyGenerator ? enemyGenerator->WorldCount() : 0;
}

int32_t GameManager::ClampWorld(int32_t world) const {
    // With no worlds the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the inner max makes it 0. With 3 worlds, 7 becomes 2.
    return std::clamp(world, 0, std::max(WorldCount() - 1, 0));
}

void GameManager::AdvanceWorld() {
    // On the last world the clamp leaves the index where it is. The new value reaches the store
    // with the next SaveAllData.
    currentWorld = ClampWorld(SafeInt::Add(currentWorld, 1));
}

// ---- Game speed

void GameManager::ChangeGameSpeed() {
    // Steps 1, 1.5, 2 and back to 1. Comparing floats for equality works because these values are
    // exact in binary; any other scale also goes back to 1.
    const float scale = scene().time().timeScale;
    if (scale == 1.0f)
        SetTimeScale(1.5f);
    else if (scale == 1.5f)
        SetTimeScale(2.0f);
    else
        SetTimeScale(1.0f);
}

void GameManager::ChangeGameSpeed15X() {
    SetTimeScale(1.5f);
    scene().services().review->requestReview();
}

void GameManager::ChangeGameSpeed2X() {
    SetTimeScale(2.0f);
}

void GameManager::DefaultSpeed() {
    SetTimeScale(1.0f);
    uiManager->RefreshSpeedText();
}

void GameManager::SetTimeScale(float scale) {
    scene().time().timeScale = scale;
}

// ---- Kill rewards and floating texts

void GameManager::GenGift(int32_t coinNum, int32_t goldNum, lt::Vec3 genPos) {
    startRoutine(GenGiftIE(coinNum, goldNum, genPos));
}

// The parameters are taken by value because the routine goes on after GenGift has returned; a
// reference to a caller's local would dangle after the first wait.
lt::Routine GameManager::GenGiftIE(int32_t coinNum, int32_t goldNum, lt::Vec3 genPos) {
    co_await wait(coinGiftDelay);
    DropGift(GiftItem::TYPE::COIN, genPos);
    SpawnFLoatingTxt(PlusText(coinNum), FloatingText::TYPE::COIN, genPos);
    currentCoin = SafeInt::Add(currentCoin, coinNum);
    if (goldNum > 0) {
        co_await wait(goldGiftDelay);
        lt::Random& random = *scene().services().random;
        // Two statements fix the order of the draws, x before y, so the same random sequence puts
        // the gold in the same place.
        const float dx = random.range(0.0f, goldGiftScatter);
        const float dy = random.range(0.0f, goldGiftScatter);
        const lt::Vec3 goldPos = genPos + lt::Vec3{dx, dy, 0};
        DropGift(GiftItem::TYPE::GOLD, goldPos);
        goldInGame = SafeInt::Add(goldInGame, goldNum);
        SpawnFLoatingTxt(PlusText(goldNum), FloatingText::TYPE::GOLD, goldPos);
    }
    // Runs after 0.4 s when there are only coins and after 0.9 s with gold, so a single refresh
    // covers both amounts.
    uiManager->RefreshCurrencyText();
}

void GameManager::DropGift(GiftItem::TYPE type, lt::Vec3 genPos) {
    // Without a pickup to copy nothing drops, but GenGiftIE still counts the coins and gold: the
    // reward does not depend on the visuals.
    if (!giftWired_.present(giftItem)) return;
    lt::Entity& pickup = scene().pool().take(*giftItem, genPos);
    // A pooled pickup can come back with the rotation of its last use.
    pickup.setRotation(0);
    if (GiftItem* gift = pickup.getComponent<GiftItem>()) {
        // The type goes in before InitItem, so that the call finds this drop's type and not the
        // one left from an earlier use.
        gift->type = type;
        gift->InitItem();
    }
}

void GameManager::SpawnFLoatingTxt(const std::string& mContent, FloatingText::TYPE mType, lt::Vec3 genPos) {
    if (giftTextWired_.present(giftFLoatingTxt)) SpawnText(*giftFLoatingTxt, mContent, mType, genPos);
}

void GameManager::SpawnEffectTxt(const std::string& mContent, FloatingText::TYPE mType, lt::Vec3 genPos) {
    if (effectTextWired_.present(effectFLoatingTxt)) SpawnText(*effectFLoatingTxt, mContent, mType, genPos);
}

void GameManager::SpawnText(const lt::Entity& original, const std::string& mContent, FloatingText::TYPE mType,
                            lt::Vec3 genPos) {
    lt::Entity& text = scene().pool().take(original, genPos);
    text.setRotation(0);
    if (FloatingText* floating = text.getComponent<FloatingText>()) floating->InitText(mContent, mType);
}

void GameManager::PlayClickFx() {
    lt::ParticleEffect* fx = clickFx.get();
    const lt::Camera* camera = mainCamera.get();
    if (!fx || !camera) return;
    const lt::Vec3 pointer = scene().services().input->pointer();
    lt::Vec3 point = camera->canvasToWorld({pointer.x, pointer.y});
    // The effect is placed in the plane of the battle, whatever depth the camera conversion
    // returns.
    point.z = 0;
    fx->entity().setPosition(point);
    fx->play();
}

// ---- Saved progress

SavedProgress GameManager::Progress() const {
    return SavedProgress::Of(scene());
}

void GameManager::GetFirstData() {
    const SavedProgress progress = Progress();
    // The flag makes this a one-time step: later starts leave the stored revive count alone. Both
    // values go into one transaction, so the flag is not committed without the count.
    if (progress.Int(SavedProgress::Key::FirstData) != 0) return;
    progress.Transaction([&] {
        progress.StoreInt(SavedProgress::Key::RemainRetrive, firstLaunchRetrive);
        progress.StoreInt(SavedProgress::Key::FirstData, 1);
    });
}

// Values are brought into the range the game itself writes, so an edited or damaged save
// cannot make impossible progress (a level of -100, a sixth revive).
void GameManager::LoadData() {
    using Key = SavedProgress::Key;
    const SavedProgress progress = Progress();
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    currentGold = progress.IntInRange(Key::Gold, 0, most);
    currentGem = progress.IntInRange(Key::Gem, 0, most);
    currentCrystal = progress.IntInRange(Key::Crystal, 0, most);
    const TurretLockConfig& sets = configManager->turretLockConfig;
    // Each unlock level is an index into its category's sets, so the limit follows the
    // configuration: with 4 sets the range is 0 to 3.
    turretUnlockAtkLevel = progress.IntInRange(Key::TurretUnlockAtkLevel, 0, LastSet(sets.ATK.size()));
    turretUnlockHpLevel = progress.IntInRange(Key::TurretUnlockHpLevel, 0, LastSet(sets.DEFENSE.size()));
    turretUnlockResourceLevel =
        progress.IntInRange(Key::TurretUnlockResourceLevel, 0, LastSet(sets.RESOURCE.size()));
    turretUnlockAlliesLevel =
        progress.IntInRange(Key::TurretUnlockAlliesLevel, 0, LastSet(sets.ALLIES.size()));
    remainRetrive = progress.IntInRange(Key::RemainRetrive, 0, SavedProgress::maxRetrive);
    uiManager->SetRetriveTimer(Common::COUNT_DOWN_TIMER);
    // Clamping the largest integer yields the index of the last world, or 0 when there are none.
    currentWorld = progress.IntInRange(Key::World, 0, ClampWorld(most));
    bestWave = progress.IntInRange(Key::BestWave, 0, most);
    for (int step = 1; step <= 4; ++step)
        uiManager->SetFinishedTut(step, progress.IntInRange(Key::Tut(step), 0, 1));
}

// Writes gold, gems, revives, world and the screens' timers in one transaction; SaveCurrency opens
// its own inside it. Crystals, the best wave and the unlock levels are loaded by LoadData but not
// written here.
void GameManager::SaveAllData() {
    const SavedProgress progress = Progress();
    progress.Transaction([&] {
        SaveCurrency();
        progress.StoreInt(SavedProgress::Key::RemainRetrive, remainRetrive);
        progress.StoreInt(SavedProgress::Key::World, currentWorld);
        uiManager->SaveTimers();
    });
}

void GameManager::SaveCurrency() {
    const SavedProgress progress = Progress();
    progress.Transaction([&] {
        progress.StoreInt(SavedProgress::Key::Gold, StoredGold());
        progress.StoreInt(SavedProgress::Key::Gem, currentGem);
    });
}

int32_t GameManager::StoredGold() const {
    // Gold still flying counts as owned: 100 on screen and 50 in flight store 150. The sum is made
    // in 64 bits, so it cannot overflow before the clamp.
    return SafeInt::Clamp(int64_t{currentGold} + goldInFlight_);
}

// ---- Currencies

void GameManager::MoreGold(int32_t moreGold) {
    uiManager->PlayFlyingCoinSfx();
    if (getCoinVfx) getCoinVfx->SpawnCoinVfx();
    // Raised before the store, so that StoredGold already includes the new amount. Being a sum, it
    // allows several flights at once, each taking off only its own share on landing.
    goldInFlight_ += moreGold;
    Progress().StoreInt(SavedProgress::Key::Gold, StoredGold());
    startRoutine(GoldFlightIE(moreGold));
}

// The gold shows on screen only when the coins have flown; the store has it from the start.
lt::Routine GameManager::GoldFlightIE(int32_t moreGold) {
    co_await wait(goldFlightSeconds);
    // The amount moves from flight to balance with no wait in between, so no other code sees it
    // missing or counted twice. With 100 gold and 50 flying, the store holds 150 before and after.
    goldInFlight_ -= moreGold;
    currentGold = SafeInt::Add(currentGold, moreGold);
    Progress().StoreInt(SavedProgress::Key::Gold, StoredGold());
    uiManager->RefreshCurrencyText();
}

void GameManager::MoreGems(int32_t moreGems) {
    currentGem = SafeInt::Add(currentGem, moreGems);
    Progress().StoreInt(SavedProgress::Key::Gem, currentGem);
    if (lt::ParticleEffect* fx = gemsFx.get()) fx->play();
    uiManager->RefreshCurrencyText();
}

// The balance is not checked here, so the caller must know that the gold suffices. Gold in flight
// stays in the stored figure: 100 gold with 50 flying, less 30, stores 120.
void GameManager::SubGold(int32_t subGold) {
    currentGold = SafeInt::Sub(currentGold, subGold);
    Progress().StoreInt(SavedProgress::Key::Gold, StoredGold());
    uiManager->RefreshCurrencyText();
}

void GameManager::SubGem(int32_t subGem) {
    currentGem = SafeInt::Sub(currentGem, subGem);
    Progress().StoreInt(SavedProgress::Key::Gem, currentGem);
    uiManager->RefreshCurrencyText();
}

void GameManager::MoreX4Coin() {
    currentCoin = SafeInt::Mul(currentCoin, 4);
    uiManager->RefreshCurrencyText();
}

// ---- End-of-run reward

int32_t GameManager::RoundedValue(const std::vector<UpgradeItemModel>& items, size_t index) const {
    // An item missing from the catalogue counts as 0, so its bonus simply drops out of the reward.
    return index < items.size() ? Common::RoundHalfEven(items[index].currentValue) : 0;
}

// Adds the bonuses to what the run has already collected, so it must run once per run and before
// ClaimRun; a second call would add them again.
void GameManager::CalBonusReward() {
    const std::vector<UpgradeItemModel>& resources = dataManager->turretCoinUpgradeData;
    // The wave index starts at 0, so wave 9 counts as 10 waves; at 3 gold per wave that makes 30.
    // Widening first keeps the + 1 from overflowing.
    const int64_t wavesReached = int64_t{enemyGenerator->CurrentWave()} + 1;
    const int32_t kills = currentKilledEnemy;
    // The division drops the remainder, so only full steps pay: 130 kills make 2 gem steps and 1
    // gold step, and 49 kills make none.
    gemsInGame =
        SafeInt::Add(gemsInGame, SafeInt::Mul(kills / killsPerGemStep,
                                              RoundedValue(resources, IndexOf(CoinItem::COIN_PER_50_KILL))));
    const int32_t waveGold =
        SafeInt::Mul(wavesReached, RoundedValue(resources, IndexOf(CoinItem::GOLD_PER_WAVE)));
    const int32_t killGold =
        SafeInt::Mul(kills / killsPerGoldStep, RoundedValue(resources, IndexOf(CoinItem::GOLD_PER_100_KILL)));
    const int32_t bossGold =
        SafeInt::Mul(currentKilledBoss, RoundedValue(resources, IndexOf(CoinItem::BOSS_GOLD)));
    goldInGame = SafeInt::Add(goldInGame, SafeInt::Add(SafeInt::Add(waveGold, killGold), bossGold));
}

void GameManager::GetRWGameOver() {
    ClaimRun(1);
}

void GameManager::GetRWGameOverX2() {
    ClaimRun(2);
}

// The payment and the end of the stored result are one commit: the result is paid once.
void GameManager::ClaimRun(int32_t times) {
    const SavedProgress progress = Progress();
    progress.Transaction([&] {
        // MoreGold stores the new total at once, before the coins have flown, which puts the
        // payment inside this transaction. A run of 120 gold claimed twice over pays 240.
        MoreGold(SafeInt::Mul(goldInGame, times));
        MoreGems(SafeInt::Mul(gemsInGame, times));
        progress.StorePendingPrize(SavedProgress::Unclaimed::RunResult, {});
    });
}
