#pragma once

#include "platform/base/WiredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/SaveKeeping.h"

#include <cstdint>
#include <optional>

class HomeScreenHintView;
class SettingView;

// Looks after a save that the platform could delete. The first purchase of a launch (gold or
// gems spent) shows the player means to keep playing: the keeper then asks the platform to keep
// the save for good and, where the game runs in a browser tab, shows once ever how to add it to
// the home screen. The settings show whether the save is kept for good; the answer to the ask
// may come frames later, so the keeper follows it.
class SaveKeeper : public lt::BehaviourOf<SaveKeeper> {
public:
    lt::Ref<SettingView> settings;        // shows the standing
    lt::Ref<HomeScreenHintView> hintView; // the one-time hint

    // Every frame: looks for the first purchase and follows the standing.
    void onUpdate() override;

private:
    bool SpentSinceLastFrame();
    void OnFirstPurchase();
    lt::SaveKeeping& Keeping() const;

    std::optional<int32_t> lastGold_, lastGem_;
    bool asked_ = false;
    std::optional<lt::SaveKeeping::Standing> shown_;
    lt::WiredPart settingsWired_{"SaveKeeper.settings"};
};
