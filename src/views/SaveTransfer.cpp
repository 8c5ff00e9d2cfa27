/*
 * Moves the player's save out of and into the preferences through the platform's SaveExchange. An
 * export saves the running game, writes the preference entries as one text and offers it, while an
 * import is only requested. The handed text comes back through TakeHanded, which both onUpdate and
 * ImportSave call, and goes on to Import. There it is either refused with a notice or its entries
 * are given to restartAfter, in a callback that replaces the stored ones.
 */
#include "views/SaveTransfer.h"

#include "game/GameManager.h"
#include "game/SaveArchive.h"
#include "game/TextId.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"
#include "views/UIManager.h"

#include <string>

namespace {

TextId RefusalText(SaveArchive::Refusal refusal) {
    switch (refusal) {
    case SaveArchive::Refusal::Foreign:
        return TextId::SAVE_IMPORT_FOREIGN;
    case SaveArchive::Refusal::Newer:
        return TextId::SAVE_IMPORT_NEWER;
    case SaveArchive::Refusal::Damaged:
        break;
    }
    // Damaged breaks out of the switch to this return, so a value without a case of its own would
    // also read as a damaged save.
    return TextId::SAVE_IMPORT_DAMAGED;
}

std::string Text(const lt::Localization& table, TextId id) {
    return std::string(table.text(TextIdName(id)));
}

lt::SaveExchange::Wording DialogWording(const lt::Localization& table) {
    return {.exportTitle = Text(table, TextId::SETTING_EXPORT_SAVE),
            .exportHint = Text(table, TextId::SAVE_EXPORT_TEXT_HINT),
            .copy = Text(table, TextId::SAVE_COPY),
            .copied = Text(table, TextId::SAVE_COPIED),
            .done = Text(table, TextId::CONFIRM_POPUP_OK),
            .importTitle = Text(table, TextId::SETTING_IMPORT_SAVE),
            .chooseFile = Text(table, TextId::SAVE_CHOOSE_FILE),
            .pasteHint = Text(table, TextId::SAVE_PASTE_HINT),
            .importPasted = Text(table, TextId::SAVE_IMPORT_PASTED),
            .cancel = Text(table, TextId::CONFIRM_POPUP_CANCEL)};
}

} // namespace

void SaveTransfer::onUpdate() {
    TakeHanded();
}

void SaveTransfer::ExportSave() {
    // SaveAllData has to come before the entries are read, or the text would lack the progress
    // made since the last save.
    if (gameWired_.present(game)) game->SaveAllData();
    const std::string text = SaveArchive::Write(scene().services().prefs->entries());
    Saves().setWording(DialogWording(*scene().services().localization));
    Notice(TextIdName(Saves().offer(text) ? TextId::SAVE_EXPORTED : TextId::SAVE_EXPORT_FAILED));
}

// A platform that answers at once is served in this same frame.
void SaveTransfer::ImportSave() {
    Saves().setWording(DialogWording(*scene().services().localization));
    Saves().request();
    TakeHanded();
}

void SaveTransfer::TakeHanded() {
    if (std::optional<lt::SaveExchange::Handed> handed = Saves().takeHanded()) Import(*handed);
}

void SaveTransfer::Import(const lt::SaveExchange::Handed& handed) {
    lt::AppInfo& app = *scene().services().app;
    if (app.restartRequested()) return; // one import at a time: the first one is being put in place
    if (!handed.found) {
        Notice(TextIdName(TextId::SAVE_IMPORT_NONE));
        return;
    }
    SaveArchive::Reading reading = SaveArchive::Read(handed.text);
    if (reading.refusal) {
        lt::Log::warning("Save import: refused (" + std::string(TextIdName(RefusalText(*reading.refusal))) +
                         "); the save is unchanged");
        Notice(TextIdName(RefusalText(*reading.refusal)));
        return;
    }
    lt::Log::info("Save import: " + std::to_string(reading.entries.size()) +
                  " values; the game starts again");
    lt::Preferences* prefs = scene().services().prefs;
    // The entries move into the callback because reading ends with this function, and the log line
    // above has to take their count before the move. The callback captures prefs rather than this,
    // so it does not need this component to be alive when it runs.
    app.restartAfter([prefs, entries = std::move(reading.entries)] { prefs->replaceAll(entries); });
}

void SaveTransfer::Notice(std::string_view textId) {
    if (uiWired_.present(ui)) ui->ShowNotice(textId);
}

lt::SaveExchange& SaveTransfer::Saves() const {
    return *scene().services().saves;
}
