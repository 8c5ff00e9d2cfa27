#pragma once

#include "views/BaseView.h"

#include <string>
#include <vector>

namespace lt {
class Entity;
class UiImage;
class UiSlider;
class UiText;
} // namespace lt

// The settings popup over a run: language with its name and flag, music and sound volumes,
// the vibration and alarm switches, the store rating page, and quitting (home during a run,
// otherwise out of the application). Nothing of it is stored.
class SettingView : public lt::Cloneable<SettingView, BaseView> {
public:
    static constexpr const char* storePage = "https://play.google.com/store/apps/details";

    lt::Ref<lt::UiText> langTxt;
    lt::Ref<lt::UiImage> langImg;
    std::vector<std::string> langSprList; // flag sprites by flag index (content data)
    lt::Ref<lt::Entity> virOn;
    lt::Ref<lt::Entity> virOff;
    lt::Ref<lt::Entity> alarmOn;
    lt::Ref<lt::Entity> alarmOff;
    lt::Ref<lt::UiText> settingTxt;
    lt::Ref<lt::UiText> alarmTxt;
    lt::Ref<lt::UiText> soundTxt;
    lt::Ref<lt::UiText> musicTxt;
    lt::Ref<lt::UiText> quitGameTxt;
    lt::Ref<lt::UiText> vibrationTxt;
    lt::Ref<lt::UiText> rateTxt;
    lt::Ref<lt::UiSlider> musicSlider;
    lt::Ref<lt::UiSlider> soundSlider;

    // First frame: the current language's name and flag.
    void onStart() override { InitView(); }
    void onUpdate() override {}
    void InitView() override;
    void SetLangText() override;
    void SetFlag();
    // The next language of the translation table, wrapping round; then every open text.
    void SwitchLang();
    void SetMusic();
    void SetSound();
    void ToggleVir();
    void ToggleAlarm();
    void Rate();
    void QuitGame();

    // The address of the game's page in the app store.
    static std::string StorePageFor(std::string_view packageIdentifier);

    std::string_view ViewName() const override { return "SettingView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void ShowLanguage();
    static void ShowSwitch(lt::Entity& on, lt::Entity& off, bool isOn);
};
