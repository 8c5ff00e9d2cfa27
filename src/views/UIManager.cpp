/*
 * Passes calls from the game controller, the battle and the reward dispatch on to the views.
 * Nearly every call goes through one helper that runs a lambda on a view field when it is filled
 * and does nothing when it is empty, so callers need not know which views were assembled. The
 * fields are the shared state. The lookups for scripts walk a list of the filled fields built
 * afresh on each call, and its order decides which match wins.
 */
#include "views/UIManager.h"

#include "game/GameManager.h"
#include "game/NoAds.h"
#include "platform/core/Scene.h"
#include "platform/services/Localization.h"
#include "views/AudioManager.h"
#include "views/BottomHomeTab.h"
#include "views/FactoryView.h"
#include "views/GameView.h"
#include "views/HomeScreenHintView.h"
#include "views/HomeView.h"
#include "views/MainBoard.h"
#include "views/NotifyView.h"
#include "views/ResultView.h"
#include "views/RetriveView.h"
#include "views/RewardView.h"
#include "views/SettingView.h"
#include "views/StoreView.h"
#include "views/TWUpView.h"
#include "views/TestAdView.h"
#include "views/TutView.h"

#include <algorithm>

namespace {

// Every manager's ads pointer starts at this one object, so it can be followed before a real ad
// side is set. It has static storage, so no manager owns or deletes it.
NoAds noAds;

// Runs f on the view when it is assembled.
template <class View, class F> void with(const lt::Ref<View>& view, F f) {
    // An empty field means f is not called at all, and nothing is returned to tell the caller so.
    // A method that must give an answer without a view, such as FinishedTut, reads the field
    // itself.
    if (View* v = view.get()) f(*v);
}

// SetLangText is virtual, so one BaseView reference is enough to reach each view's own version.
void setLangText(const lt::Ref<BaseView>& view) {
    with(view, [](BaseView& v) { v.SetLangText(); });
}

} // namespace

UIManager::UIManager() : ads(&noAds) {}

void UIManager::InitView() {
    // Converting each field to a Ref of the base type lets views of different classes share one
    // list; the empty ones are skipped in setLangText.
    for (const lt::Ref<BaseView>& view :
         {lt::Ref<BaseView>(homeView), lt::Ref<BaseView>(homeTab), lt::Ref<BaseView>(factoryView),
          lt::Ref<BaseView>(storeView), lt::Ref<BaseView>(rewardView), lt::Ref<BaseView>(gameView),
          lt::Ref<BaseView>(settingView)})
        setLangText(view);
}

void UIManager::UpdateLang() {
    // This list is not the one in InitView: the home screen hint is added here, and the settings
    // view is handled on its own at the end.
    for (const lt::Ref<BaseView>& view :
         {lt::Ref<BaseView>(homeView), lt::Ref<BaseView>(homeTab), lt::Ref<BaseView>(factoryView),
          lt::Ref<BaseView>(storeView), lt::Ref<BaseView>(rewardView), lt::Ref<BaseView>(gameView),
          lt::Ref<BaseView>(homeScreenHintView)})
        setLangText(view);
    // The factory and the game view keep their upgrade texts behind a second method, so
    // SetLangText in the loop above is not enough for them.
    with(factoryView, [](FactoryView& v) { v.SetLangUpgradeText(); });
    with(gameView, [](GameView& v) { v.SetLangUpgradeText(); });
    with(settingView, [](SettingView& v) { v.SetLangText(); });
}

void UIManager::ShowNotice(std::string_view textId) {
    with(notiView, [textId](NotifyView& v) {
        // The identifier is translated at the moment of the call, and the content is set before
        // the view is shown. UpdateLang does not touch notiView.
        v.InitContent(std::string(v.scene().services().localization->text(textId)));
        v.ShowView();
    });
}

void UIManager::ShowLongNotice(std::string_view textId, float seconds) {
    with(notiView, [textId, seconds](NotifyView& v) {
        v.InitContent(std::string(v.scene().services().localization->text(textId)));
        v.ShowLong(seconds);
    });
}

// The pointers are borrowed from the fields, and no entry holds a null view, so callers use them
// unchecked. A new view field needs a line here to be found by findControl and findWidget.
std::vector<UIManager::ViewEntry> UIManager::views() const {
    std::vector<ViewEntry> entries;
    auto add = [&entries](const char* field, BaseView* view) {
        if (view) entries.push_back({field, view});
    };
    add("gameView", gameView.get());
    add("retriveView", retriveView.get());
    add("resultView", resultView.get());
    add("homeView", homeView.get());
    add("factoryView", factoryView.get());
    add("storeView", storeView.get());
    add("rewardView", rewardView.get());
    add("homeTab", homeTab.get());
    add("settingView", settingView.get());
    add("notiView", notiView.get());
    add("tutView", tutView.get());
    add("twUpView", twUpView.get());
    add("homeScreenHintView", homeScreenHintView.get());
    add("testAdView", testAdView.get());
    return entries;
}

namespace {
// Depth first, the entity itself before its children: a match deep under the first child wins over
// one that is the second child itself.
lt::Entity* findNamed(lt::Entity& entity, std::string_view name) {
    if (entity.name == name) return &entity;
    for (const auto& child : entity.children())
        if (lt::Entity* found = findNamed(*child, name)) return found;
    return nullptr;
}
} // namespace

lt::Entity* UIManager::findWidget(std::string_view path) const {
    // Split at the first dot: "SettingView.musicSlider" looks for "musicSlider" under the view
    // "SettingView", while "A.b.c" looks for a widget named "b.c". A path without a dot gives
    // null.
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view viewName = path.substr(0, dot);
    // The view part is compared with the name of the view's root entity, not with the field name
    // in the entry. The first view that matches decides the result, even when the widget is not
    // found under it.
    for (const ViewEntry& entry : views())
        if (entry.view->entity().name == viewName)
            return findNamed(entry.view->entity(), path.substr(dot + 1));
    return nullptr;
}

lt::UiButton* UIManager::findControl(std::string_view operation) const {
    for (const ViewEntry& entry : views())
        if (lt::UiButton* button = entry.view->findButton(operation)) return button;
    return nullptr;
}

// ---- What the game controller asks

void UIManager::InitHomeView() {
    with(homeView, [](HomeView& v) { v.InitView(); });
}

void UIManager::ShowHomeView() {
    with(homeView, [](HomeView& v) { v.ShowView(); });
}

void UIManager::ShowHomeTab(bool shown) {
    with(homeTab, [shown](BottomHomeTab& v) { shown ? v.ShowView() : v.HideView(); });
}

void UIManager::InitGameView() {
    with(gameView, [](GameView& v) { v.InitView(); });
}

void UIManager::HideGameView() {
    with(gameView, [](GameView& v) { v.HideView(); });
}

void UIManager::IniteMainBoard() {
    // The board is reached through the game view, so the view's mainBoard must be bound before
    // this runs.
    with(gameView, [](GameView& v) { v.mainBoard->IniteView(); });
}

// Currency is shown in two places, the HUD and the home tab's wallet. A change of either purse
// needs this one call, as in UpgradeItem::Pay.
void UIManager::RefreshCurrencyText() {
    with(gameView, [](GameView& v) { v.RefreshCurrencyText(); });
    with(homeTab, [](BottomHomeTab& v) { v.RefreshWallet(); });
}

void UIManager::RefreshSpeedText() {
    with(gameView, [](GameView& v) { v.RefreshSpeedText(); });
}

void UIManager::ShowSettingButton(bool shown) {
    with(gameView, [shown](GameView& v) {
        if (lt::Entity* button = v.settingBtn.get()) button->setActive(shown);
    });
}

void UIManager::HideSettingView() {
    with(settingView, [](SettingView& v) { v.HideView(); });
}

void UIManager::HideResultView() {
    with(resultView, [](ResultView& v) { v.HideView(); });
}

void UIManager::SetRetriveTimer(float seconds) {
    with(gameView, [seconds](GameView& v) { v.timer = seconds; });
}

void UIManager::SaveTimers() {
    with(storeView, [](StoreView& v) { v.SaveTimer(); });
    with(homeView, [](HomeView& v) { v.SaveTimer(); });
}

void UIManager::PlayFlyingCoinSfx() {
    if (AudioManager::instance) AudioManager::instance->flyingCoinSfx.play();
}

int UIManager::FinishedTut(int step) const {
    TutView* tut = tutView.get();
    // Without a tutorial view the answer is 0, the same as for a step that is not finished.
    return tut ? tut->FinishedTut(step) : 0;
}

void UIManager::SetFinishedTut(int step, int value) {
    with(tutView, [step, value](TutView& v) { v.SetFinishedTut(step, value); });
}

void UIManager::ShowTut1() {
    with(tutView, [](TutView& v) {
        v.ShowView();
        v.ShowTut1();
    });
}

void UIManager::ShowUnclaimedReward() {
    with(rewardView, [](RewardView& v) { v.ShowUnclaimed(); });
}

void UIManager::ShowTut3() {
    with(tutView, [](TutView& v) { v.ShowTut3(); });
}

// ---- What the battle asks

void UIManager::UpdateTurretHPSlider(float currentHP, float maxHP) {
    with(gameView, [=](GameView& v) { v.UpdateTurretHPSlider(currentHP, maxHP); });
}

void UIManager::RefreshWaveText(int32_t mWave) {
    with(gameView, [mWave](GameView& v) { v.RefreshWaveText(mWave); });
}

void UIManager::RefreshWaveProgress(float progress) {
    with(gameView, [progress](GameView& v) { v.RefreshWaveProgress(progress); });
}

void UIManager::ShowRetriveView() {
    with(retriveView, [](RetriveView& v) {
        // Set up first, then shown, so the view does not appear with its previous state.
        v.InitView();
        v.ShowView();
    });
}

void UIManager::ShowResultView() {
    with(resultView, [](ResultView& v) { v.ShowView(); });
}

// ---- The reward dispatch

void UIManager::OnRewardEarned(REWARD_TYPE type) {
    // Each case returns the void call, which ends the method, so no break is needed. A reward
    // whose view is empty has no effect.
    switch (type) {
    case REWARD_TYPE::GEMS_REWARD:
        return with(storeView, [](StoreView& v) { v.GetFreeGemsCB(); });
    case REWARD_TYPE::X2GOLD_GAME_OVER:
        return with(resultView, [](ResultView& v) { v.ClaimX2CB(); });
    case REWARD_TYPE::X2GOLD_CHEST:
        return with(rewardView, [](RewardView& v) { v.ClaimX2CB(); });
    case REWARD_TYPE::X4_COIN:
        return with(gameView, [](GameView& v) { v.GetX4GoldCB(); });
    case REWARD_TYPE::RETRIVE:
        return with(retriveView, [](RetriveView& v) { v.RetriveByRewardVideoCB(); });
    // The speed change itself runs inside the lambda, so it too depends on the game view being
    // assembled.
    case REWARD_TYPE::X2Speed:
        // The controller sets the double speed; the HUD's label follows.
        return with(gameView, [](GameView& v) {
            v.game().ChangeGameSpeed2X();
            v.RefreshSpeedText();
        });
    }
}
