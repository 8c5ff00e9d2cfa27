#include "views/SettingView.h"

#include "game/GameManager.h"
#include "game/SupportedLanguage.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Localization.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

#include <cctype>
#include <cstdio>

void SettingView::InitView() {
    ShowLanguage();
}

void SettingView::ShowLanguage() {
    std::string_view language = scene().services().localization->language();
    auto supported = SupportedLanguageFromName(language);
    langTxt->text = std::string(supported ? SupportedLanguageShownName(*supported) : language);
    SetFlag();
}

void SettingView::SetFlag() {
    auto supported = SupportedLanguageFromName(scene().services().localization->language());
    auto index = supported ? SupportedLanguageFlagIndex(*supported) : std::nullopt;
    if (index && static_cast<size_t>(*index) < langSprList.size())
        langImg->sprite = langSprList[static_cast<size_t>(*index)];
}

void SettingView::SetLangText() {
    settingTxt->text = Localized("SETTING_TITLE");
    alarmTxt->text = Localized("SETTING_ALARM");
    soundTxt->text = Localized("SETTING_SOUND");
    musicTxt->text = Localized("SETTING_MUSIC");
    vibrationTxt->text = Localized("SETTING_VIBRATE");
    rateTxt->text = Localized("SETTING_REVIEW");
    quitGameTxt->text = Localized("QUIT_GAME");
}

void SettingView::SwitchLang() {
    lt::Localization& localization = *scene().services().localization;
    const int count = localization.languageCount();
    if (count == 0) return; // an empty table has nothing to switch to
    int position = 0;
    for (int i = 0; i < count; ++i)
        if (localization.languageAt(i) == localization.language()) position = i;
    const int next = position < count - 1 ? position + 1 : 0;
    localization.setLanguage(std::string(localization.languageAt(next)));
    ShowLanguage();
    ui().UpdateLang();
}

void SettingView::SetMusic() {
    AudioManager::instance->SetMusic(musicSlider->value());
}

void SettingView::SetSound() {
    AudioManager::instance->SetSound(soundSlider->value());
}

void SettingView::ToggleVir() {
    AudioManager& audio = *AudioManager::instance;
    audio.btnClickSfx.play();
    audio.isVibration = !audio.isVibration;
    ShowSwitch(*virOn, *virOff, audio.isVibration);
}

void SettingView::ToggleAlarm() {
    AudioManager& audio = *AudioManager::instance;
    audio.btnClickSfx.play();
    audio.isAlarm = !audio.isAlarm;
    ShowSwitch(*alarmOn, *alarmOff, audio.isAlarm);
}

void SettingView::ShowSwitch(lt::Entity& on, lt::Entity& off, bool isOn) {
    on.setActive(isOn);
    off.setActive(!isOn);
}

void SettingView::Rate() {
    lt::AppInfo& app = *scene().services().app;
    app.openUrl(StorePageFor(app.packageIdentifier()));
}

// The identifier goes into a query: anything but letters, digits, '.' and '_' is escaped.
std::string SettingView::StorePageFor(std::string_view packageIdentifier) {
    std::string address = std::string(storePage) + "?id=";
    for (unsigned char c : packageIdentifier) {
        if (std::isalnum(c) || c == '.' || c == '_') {
            address += static_cast<char>(c);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        address += escaped;
    }
    return address;
}

void SettingView::QuitGame() {
    GameManager& game = *GameManager::instance;
    game.SaveAllData();
    if (game.currentState == GameManager::GAME_STATE::PLAYING)
        game.BackToHome();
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
    musicSlider = widgets.slider("musicSlider");
    soundSlider = widgets.slider("soundSlider");
    BindOperation(widgets, "SwitchLang", [this] { SwitchLang(); });
    BindOperation(widgets, "SetMusic", [this] { SetMusic(); });
    BindOperation(widgets, "SetSound", [this] { SetSound(); });
    BindOperation(widgets, "ToggleVir", [this] { ToggleVir(); });
    BindOperation(widgets, "ToggleAlarm", [this] { ToggleAlarm(); });
    BindOperation(widgets, "Rate", [this] { Rate(); });
    BindOperation(widgets, "QuitGame", [this] { QuitGame(); });
    BindOperation(widgets, "HideView", [this] { HideView(); });
}
