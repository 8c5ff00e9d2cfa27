/*
 * The three Chinese values are taken out before the cast, so the lookup by number sees just the
 * rest, and no match means English.
 */
#include "game/LanguageChoice.h"

SupportedLanguage LanguageForSystem(lt::SystemLanguage system) {
    switch (system) {
    case lt::SystemLanguage::Chinese:
    case lt::SystemLanguage::ChineseSimplified:
    case lt::SystemLanguage::ChineseTraditional:
        return SupportedLanguage::ChineseTraditional;
    default:
        break;
    }
    // The table's languages carry the platform's own codes.
    return SupportedLanguageFromValue(static_cast<int>(system)).value_or(SupportedLanguage::English);
}
