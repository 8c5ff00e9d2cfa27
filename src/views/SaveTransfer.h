#pragma once

#include "platform/base/WiredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/services/SaveExchange.h"

#include <string_view>

class GameManager;
class UIManager;

// Export and import of the whole save, behind the settings' two buttons. The export saves
// everything first, so the file holds what the player sees. An import is checked whole before
// anything changes; a refused one only says why. An accepted one ends this game unsaved, puts
// the imported values in place of the save in one transaction and starts the game afresh from
// them (a commit the disk refuses is kept and retried like any other write). A save can arrive
// at any time (a file dropped on the window, a picker that answers late), so it is looked for
// every frame, whatever screen is open. A platform with dialogs of its own (a browser's) gets
// their words in the player's language with each export and import.
class SaveTransfer : public lt::BehaviourOf<SaveTransfer> {
public:
    GameManager* game = nullptr; // saves everything before an export
    UIManager* ui = nullptr;     // where the notices go

    // Every frame: takes a save handed in since the last.
    void onUpdate() override;

    void ExportSave();
    void ImportSave();

private:
    void TakeHanded();
    void Import(const lt::SaveExchange::Handed& handed);
    void Notice(std::string_view textId);
    lt::SaveExchange& Saves() const;

    lt::WiredPart gameWired_{"SaveTransfer.game"};
    lt::WiredPart uiWired_{"SaveTransfer.ui"};
};
