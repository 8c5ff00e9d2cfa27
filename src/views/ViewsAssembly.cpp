/*
 * Sets the number culture, builds the audio entity, then builds each view from its layout file
 * under one "UI" entity and stores a reference to it in the UIManager there. A local Assembler
 * carries what the steps share: the sprite names, the audio pointer and the widgets of every
 * layout built so far. Bindings are checked after the last view, and only then are the game
 * controller and its battle pointed at the result.
 */
#include "views/ViewsAssembly.h"

#include "battle/Battle.h"
#include "game/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "views/AudioManager.h"
#include "views/AudioSetup.h"
#include "views/BattleAudio.h"
#include "views/BottomHomeTab.h"
#include "views/FactoryView.h"
#include "views/GameView.h"
#include "views/HomeScreenHintView.h"
#include "views/HomeView.h"
#include "views/NotifyView.h"
#include "views/NumberFormat.h"
#include "views/ResultView.h"
#include "views/RetriveView.h"
#include "views/RewardView.h"
#include "views/SaveWatch.h"
#include "views/SettingView.h"
#include "views/SpriteNames.h"
#include "views/StoreView.h"
#include "views/TWUpView.h"
#include "views/TestAdView.h"
#include "views/TutView.h"
#include "views/UIManager.h"
#include "views/ViewLayout.h"

#include <vector>

namespace {

class Assembler {
public:
    // Members initialise in declaration order, so the sprite manifest is read before the "UI"
    // entity is created, and root_ exists before ui_ is added to it.
    Assembler(lt::Scene& scene, GameManager& game, const ViewsAssembly::Paths& paths)
        : scene_(scene), game_(game), paths_(paths), sprites_(SpriteNames::Load(paths.spriteManifest)),
          root_(scene.createEntity("UI")), ui_(root_.addComponent<UIManager>()) {}

    UIManager& ui() { return ui_; }

    void AddSaveWatch() { root_.addComponent<SaveWatch>().ui = lt::Ref<UIManager>(ui_); }

    // Has to run before Wire(), which hands battleAudio_ to the battle; without it the battle
    // would get null sounds.
    void BuildAudio() {
        lt::Entity& entity = scene_.createEntity("AudioManager");
        AudioSetup setup = AudioSetup::Load(paths_.layoutFolder / "audio_manager.json", paths_.soundFolder);
        entity.addComponent<AudioManager>().Configure(setup);
        battleAudio_ = &entity.addComponent<BattleAudio>();
    }

    // The view becomes a component of its own layout's root entity. It gets the game and the
    // manager before BindWidgets, so both are already set while it binds its fields and
    // operations.
    template <class View> lt::Ref<View> BuildView(const char* file) {
        ViewLayout layout = ViewLayout::Load(paths_.layoutFolder, file, sprites_);
        widgets_.push_back(layout.Build(scene_, &root_, ui_.operations));
        // Good only until the next push_back, which may move the elements, so use it within this
        // call alone.
        ViewWidgets& widgets = widgets_.back();
        View& view = widgets.root().addComponent<View>();
        view.setGame(game_);
        view.setUIManager(ui_);
        view.BindWidgets(widgets);
        return lt::Ref<View>(view);
    }

    // Once every view has added its operations.
    void CheckBindings() const {
        for (const ViewWidgets& widgets : widgets_)
            widgets.CheckBindings();
    }

    // The battle is optional: without one beside the controller, only uiManager is set.
    void Wire() {
        game_.uiManager = &ui_;
        if (Battle* battle = game_.entity().getComponent<Battle>()) {
            battle->screens = &ui_;
            battle->sounds = battleAudio_;
        }
    }

private:
    lt::Scene& scene_;
    GameManager& game_;
    // A reference, so the caller's Paths must outlive the assembler; a temporary passed to Build
    // does, as it lives until the call's full expression ends.
    const ViewsAssembly::Paths& paths_;
    SpriteNames sprites_;
    lt::Entity& root_;
    UIManager& ui_;
    BattleAudio* battleAudio_ = nullptr;
    // Kept for CheckBindings and destroyed with the assembler, so a view must not hold on to its
    // ViewWidgets after Build returns.
    std::vector<ViewWidgets> widgets_;
};

} // namespace

ViewsAssembly::Paths ViewsAssembly::ShippedPaths(const std::filesystem::path& assetsFolder) {
    return {assetsFolder / "layout", assetsFolder / "sprites" / "manifest.json", assetsFolder / "sounds"};
}

UIManager& ViewsAssembly::Build(lt::Scene& scene, GameManager& game, const Paths& paths) {
    SetNumberCulture(scene.services().app->systemLanguage());
    Assembler assembler(scene, game, paths);
    assembler.BuildAudio();
    // The manager belongs to the "UI" entity in the scene, not to the assembler, so this reference
    // can be returned.
    UIManager& ui = assembler.ui();
    ui.gameView = assembler.BuildView<GameView>("game_view.json");
    ui.homeView = assembler.BuildView<HomeView>("home_view.json");
    ui.factoryView = assembler.BuildView<FactoryView>("factory_view.json");
    ui.storeView = assembler.BuildView<StoreView>("store_view.json");
    ui.homeTab = assembler.BuildView<BottomHomeTab>("bottom_home_tab.json");
    ui.retriveView = assembler.BuildView<RetriveView>("retrive_view.json");
    ui.resultView = assembler.BuildView<ResultView>("result_view.json");
    ui.rewardView = assembler.BuildView<RewardView>("reward_view.json");
    ui.settingView = assembler.BuildView<SettingView>("setting_view.json");
    ui.twUpView = assembler.BuildView<TWUpView>("tw_up_view.json");
    ui.tutView = assembler.BuildView<TutView>("tut_view.json");
    ui.homeScreenHintView = assembler.BuildView<HomeScreenHintView>("home_screen_hint_view.json");
    // Linked here because the hint view is built after the setting view; any earlier, the
    // reference copied would still be empty.
    if (ui.settingView && ui.settingView->saveKeeper)
        ui.settingView->saveKeeper->hintView = ui.homeScreenHintView;
    ui.notiView = assembler.BuildView<NotifyView>("notify_view.json");
    assembler.AddSaveWatch();
    ui.testAdView = assembler.BuildView<TestAdView>("test_ad_view.json"); // over everything, as an ad is
    // Before Wire(), so an unknown operation throws while uiManager, screens and sounds are still
    // untouched by this build.
    assembler.CheckBindings();
    assembler.Wire();
    return ui;
}
