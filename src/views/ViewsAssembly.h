#pragma once

#include <filesystem>

namespace lt {
class Scene;
}

class GameManager;
class UIManager;

// Builds the whole interface from content data and wires it to the game: the audio holder
// from assets/layout/audio_manager.json, then every view from its layout file under one "UI"
// entity, in drawing order (later views on top), each view handed the game controller and the
// holder, its widget fields and operations bound by name. The game controller's uiManager
// becomes the holder; a battle beside the controller gets the holder as its screens and the
// audio holder as its sounds.
//
//   UIManager& ui = ViewsAssembly::Build(scene, game, ViewsAssembly::ShippedPaths(assets));
//   ui.ads = &adControl;                    // rewards then come back through ui.OnRewardEarned
//   router.tap(ui.findControl("HomeView.GoBattle")->entity());
//
// Build after the controller's entity exists, so the controller's first frame runs before
// the views' own. A broken layout or audio file throws ContentError naming the file, the
// widget and the field; so does a control bound to an operation no view offers.
class ViewsAssembly {
public:
    struct Paths {
        std::filesystem::path layoutFolder;   // the view layouts and the audio set-up
        std::filesystem::path spriteManifest; // sprite names the layouts may use
        std::filesystem::path soundFolder;    // the clips the audio set-up may name
    };

    static Paths ShippedPaths(const std::filesystem::path& assetsFolder);
    static UIManager& Build(lt::Scene& scene, GameManager& game, const Paths& paths);
};
