/*
 * Fills the settings popup from the stored progress, the audio manager and the translation table,
 * and carries the player's changes back to them. BindWidgets connects named operations to the
 * methods here and adds the SaveTransfer and SaveKeeper components to the view's own entity. A
 * volume or switch change goes to AudioManager and then to SavedProgress. A language change goes
 * to the translation table first, then to SavedProgress, then to the other screens through
 * UIManager. InitView and the audio methods use AudioManager::instance directly, so the manager
 * must exist before they run.
 */
#include "views/SettingView.h"

#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "game/SupportedLanguage.h"
#include "game/TextId.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/AsciiCase.h"
#include "platform/services/Localization.h"
#include "platform/services/SaveKeeping.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

#include <optional>

namespace {

void SetText(const lt::Ref<lt::UiText>& label, std::string value) {
    if (label) label->text = std::move(value);
}

// The two entities show opposite sides of one state, and each is skipped when its reference is
// empty.
void ShowSwitch(const lt::Ref<lt::Entity>& on, const lt::Ref<lt::Entity>& off, bool isOn) {
    if (on) on->setActive(isOn);
    if (off) off->setActive(!isOn);
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Percent-encodes everything but the unreserved characters, so an identifier cannot add
// query keys or leave the address.
std::string QueryEncoded(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char ch : value) {
        // Plain char may be signed. A byte such as 0xC3 would then be negative, and the shift
        // below would give a negative index into hex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
            continue;
        }
        encoded += '%';
        // The high four bits come first, then the low four: '/' is 0x2F, so it becomes %2F.
        encoded += hex[c >> 4];
        encoded += hex[c & 0x0F];
    }
    return encoded;
}

std::optional<SupportedLanguage> CurrentLanguage(const lt::Localization& table) {
    return SupportedLanguageFromName(table.language());
}

} // namespace

// The sliders and switches show what the player chose in an earlier session.
void SettingView::InitView() {
    ShowLanguage();
    const SavedProgress progress = SavedProgress::Of(scene());
    const AudioManager& audio = *AudioManager::instance;
    // A volume that was never chosen leaves the slider where it stands. A stored one is set
    // without notifying, so that filling the view does not count as a change by the player.
    if (const auto music = progress.ChosenVolume(SavedProgress::Key::MusicVolume); music && musicSlider)
        musicSlider->setValueWithoutNotify(*music);
    if (const auto sound = progress.ChosenVolume(SavedProgress::Key::SoundVolume); sound && soundSlider)
        soundSlider->setValueWithoutNotify(*sound);
    ShowSwitch(virOn, virOff, audio.isVibration);
    ShowSwitch(alarmOn, alarmOff, audio.isAlarm);
}

void SettingView::SetLangText() {
    SetText(settingTxt, Localized(TextIdName(TextId::SETTING_TITLE)));
    SetText(alarmTxt, Localized(TextIdName(TextId::SETTING_ALARM)));
    SetText(soundTxt, Localized(TextIdName(TextId::SETTING_SOUND)));
    SetText(musicTxt, Localized(TextIdName(TextId::SETTING_MUSIC)));
    SetText(vibrationTxt, Localized(TextIdName(TextId::SETTING_VIBRATE)));
    SetText(rateTxt, Localized(TextIdName(TextId::SETTING_REVIEW)));
    SetText(quitGameTxt, Localized(TextIdName(TextId::QUIT_GAME)));
    SetText(exportSaveTxt, Localized(TextIdName(TextId::SETTING_EXPORT_SAVE)));
    SetText(importSaveTxt, Localized(TextIdName(TextId::SETTING_IMPORT_SAVE)));
    // The save's standing is a translated sentence too, so it has to be written again with the
    // other texts when the language changes.
    ShowSaveStanding();
}

void SettingView::ShowSaveStanding() {
    const bool kept = scene().services().keeping->standing() == lt::SaveKeeping::Standing::KeptForGood;
    SetText(saveStateTxt,
            Localized(TextIdName(kept ? TextId::SAVE_KEPT_FOR_GOOD : TextId::SAVE_MAY_BE_CLEARED)));
}

void SettingView::ShowLanguage() {
    const lt::Localization& table = *scene().services().localization;
    const std::optional<SupportedLanguage> language = CurrentLanguage(table);
    // A language without a SupportedLanguage is shown under the name the table itself uses.
    SetText(langTxt, std::string(language ? SupportedLanguageShownName(*language) : table.language()));
    SetFlag();
}

void SettingView::SetFlag() {
    const std::optional<SupportedLanguage> language = CurrentLanguage(*scene().services().localization);
    if (!language || !langImg) return;
    const std::optional<int> flag = SupportedLanguageFlagIndex(*language);
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends.
    // With 3 sprites, index 3 is refused and the image keeps the flag it had.
    if (flag && static_cast<size_t>(*flag) < langSprList.size()) langImg->sprite = langSprList[*flag];
}

void SettingView::SwitchLang() {
    lt::Localization& table = *scene().services().localization;
    if (table.languageCount() == 0) return; // an empty table has nothing to switch to
    table.setLanguage(table.languageAt(NextLanguagePosition()));
    // The choice is read back from the table after the switch. A language without a
    // SupportedLanguage still applies now but is not stored.
    if (const std::optional<SupportedLanguage> chosen = CurrentLanguage(table))
        SavedProgress::Of(scene()).StoreChosenLanguage(*chosen);
    ShowLanguage();
    // This comes last, when the table already holds the new language, because the views take their
    // texts from it.
    ui().UpdateLang();
}

// After the last position holding the current language, wrapping round; a language the
// table does not hold counts as position 0.
int SettingView::NextLanguagePosition() const {
    const lt::Localization& table = *scene().services().localization;
    const int count = table.languageCount();
    int position = 0;
    // The loop runs on past the first match. If positions 0 and 1 both held the current language,
    // stopping at 0 would lead to 1, the same language again, and the switch would never get past
    // it. In a table of 3, position 1 leads to 2 and position 2 back to 0.
    for (int i = 0; i < count; ++i)
        if (lt::equalsIgnoringAsciiCase(table.languageAt(i), table.language())) position = i;
    return position < count - 1 ? position + 1 : 0;
}

// The slider's value goes to the audio and into the store in the same call, so closing the view
// has nothing left to save.
void SettingView::SetMusic() {
    if (!musicSlider) return;
    AudioManager::instance->SetMusic(musicSlider->value());
    SavedProgress::Of(scene()).StoreFloat(SavedProgress::Key::MusicVolume, musicSlider->value());
}

void SettingView::SetSound() {
    if (!soundSlider) return;
    AudioManager::instance->SetSound(soundSlider->value());
    SavedProgress::Of(scene()).StoreFloat(SavedProgress::Key::SoundVolume, soundSlider->value());
}

void SettingView::ToggleVir() {
    AudioManager& audio = *AudioManager::instance;
    audio.btnClickSfx.play();
    audio.isVibration = !audio.isVibration;
    // The stored switch and the shown one are both taken from the flipped flag, so they agree with
    // what AudioManager now holds.
    SavedProgress::Of(scene()).StoreSwitch(SavedProgress::Key::Vibration, audio.isVibration);
    ShowSwitch(virOn, virOff, audio.isVibration);
}

void SettingView::ToggleAlarm() {
    AudioManager& audio = *AudioManager::instance;
    audio.btnClickSfx.play();
    audio.isAlarm = !audio.isAlarm;
    SavedProgress::Of(scene()).StoreSwitch(SavedProgress::Key::Alarm, audio.isAlarm);
    ShowSwitch(alarmOn, alarmOff, audio.isAlarm);
}

void SettingView::Rate() {
    lt::AppInfo& app = *scene().services().app;
    app.openUrl(StorePageFor(app.packageIdentifier()));
}

std::string SettingView::StorePageFor(std::string_view packageIdentifier) {
    // Only the identifier is encoded, since the page's own address needs its slashes and colon:
    // "my game" gives "?id=my%20game" after the page.
    return std::string(storePage) + "?id=" + QueryEncoded(packageIdentifier);
}

void SettingView::QuitGame() {
    // Saving comes first because both ways out below leave the current state behind: a run goes
    // back home, and any other state quits the application.
    game().SaveAllData();
    if (game().currentState == GameManager::GAME_STATE::PLAYING)
        game().BackToHome();
    else
        scene().services().app->quit();
}

void SettingView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    langTxt = BindText(widgets, "langTxt");
    langImg = widgets.image("langImg");
    langSprList = widgets.spriteListSetting("langSprList", kSupportedLanguageCount);
    virOn = widgets.entity("virOn");
    virOff = widgets.entity("virOff");
    alarmOn = widgets.entity("alarmOn");
    alarmOff = widgets.entity("alarmOff");
    settingTxt = BindText(widgets, "settingTxt");
    alarmTxt = BindText(widgets, "alarmTxt");
    soundTxt = BindText(widgets, "soundTxt");
    musicTxt = BindText(widgets, "musicTxt");
    quitGameTxt = BindText(widgets, "quitGameTxt");
    vibrationTxt = BindText(widgets, "vibrationTxt");
    rateTxt = BindText(widgets, "rateTxt");
    exportSaveTxt = BindText(widgets, "exportSaveTxt");
    importSaveTxt = BindText(widgets, "importSaveTxt");
    saveStateTxt = BindText(widgets, "saveStateTxt");
    musicSlider = widgets.slider("musicSlider");
    soundSlider = widgets.slider("soundSlider");
    // These callbacks hold a bare this, so they must not run after the view is gone.
    BindOperation(widgets, "SwitchLang", [this] { SwitchLang(); });
    BindOperation(widgets, "SetMusic", [this] { SetMusic(); });
    BindOperation(widgets, "SetSound", [this] { SetSound(); });
    BindOperation(widgets, "ToggleVir", [this] { ToggleVir(); });
    BindOperation(widgets, "ToggleAlarm", [this] { ToggleAlarm(); });
    BindOperation(widgets, "Rate", [this] { Rate(); });
    BindOperation(widgets, "QuitGame", [this] { QuitGame(); });
    BindOperation(widgets, "HideView", [this] { HideView(); });
    BindSaveTransfer(widgets);
    AddSaveKeeper();
}

void SettingView::BindSaveTransfer(ViewWidgets& widgets) {
    // The component gets its game and ui here, before the two operations that use it are bound.
    // Without them an export would skip saving first and no notice would show.
    SaveTransfer& transfer = entity().addComponent<SaveTransfer>();
    transfer.game = &game();
    transfer.ui = &ui();
    saveTransfer = lt::Ref<SaveTransfer>(transfer);
    // The callback goes through the reference and checks it at each call, so it does nothing when
    // the reference is empty.
    BindOperation(widgets, "ExportSave", [this] {
        if (saveTransfer) saveTransfer->ExportSave();
    });
    BindOperation(widgets, "ImportSave", [this] {
        if (saveTransfer) saveTransfer->ImportSave();
    });
}

// The view and the keeper refer to each other: keeper.settings points here and saveKeeper points
// back. Both belong to one entity, so they share its lifetime.
void SettingView::AddSaveKeeper() {
    SaveKeeper& keeper = entity().addComponent<SaveKeeper>();
    keeper.settings = lt::Ref<SettingView>(*this);
    saveKeeper = lt::Ref<SaveKeeper>(keeper);
}
