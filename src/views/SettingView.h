#pragma once

#include "platform/core/Ref.h"
#include "views/BaseView.h"
#include "views/SaveKeeper.h"
#include "views/SaveTransfer.h"

#include <string>
#include <vector>

namespace lt {
class Entity;
class UiImage;
class UiSlider;
class UiText;
} // namespace lt

// The settings popup over the HUD: the language (its name and flag), the music and sound
// volumes, the vibration and alarm switches, a rating button, quitting, and the export and import
// of the save (SaveTransfer). Nothing here is stored: every launch starts from the system language
// with both switches on.
class SettingView : public lt::Cloneable<SettingView, BaseView> {
public:
    // The store page the rating button opens; the package identifier is its "id" value.
    static constexpr const char* storePage = "https://play.google.com/store/apps/details";

    lt::Ref<lt::UiText> langTxt;          // the current language's name
    lt::Ref<lt::UiImage> langImg;         // its flag
    std::vector<std::string> langSprList; // flag sprites by flag index (content data)
    lt::Ref<lt::Entity> virOn, virOff, alarmOn, alarmOff;
    lt::Ref<lt::UiText> settingTxt, alarmTxt, soundTxt, musicTxt, quitGameTxt, vibrationTxt, rateTxt;
    lt::Ref<lt::UiText> exportSaveTxt, importSaveTxt;
    lt::Ref<lt::UiText> saveStateTxt;   // whether the save is kept for good
    lt::Ref<SaveTransfer> saveTransfer; // on this view's entity, so it lives as long
    lt::Ref<SaveKeeper> saveKeeper;     // likewise
    lt::Ref<lt::UiSlider> musicSlider, soundSlider;

    // First frame: the current language's name and flag.
    void onStart() override { InitView(); }
    void onUpdate() override {}
    void InitView() override;
    void SetLangText() override;

    // The flag of the current language; a language outside the table leaves it as it is.
    void SetFlag();
    // The next language of the translation table, wrapping round; every open screen follows.
    void SwitchLang();
    void SetMusic();
    void SetSound();
    void ToggleVir();
    void ToggleAlarm();
    // Opens the game's page in the app store.
    void Rate();
    // Saves everything, then back home during a run, otherwise out of the application.
    void QuitGame();
    // Whether the platform keeps the save for good or may clear it, in the current language.
    void ShowSaveStanding();

    // The address Rate opens for a package identifier, the identifier query-encoded.
    static std::string StorePageFor(std::string_view packageIdentifier);

    std::string_view ViewName() const override { return "SettingView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void BindSaveTransfer(ViewWidgets& widgets);
    void AddSaveKeeper();
    void ShowLanguage();
    int NextLanguagePosition() const;
};
