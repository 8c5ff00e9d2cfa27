/*
 * Takes the first source that is not empty, in a fixed order; a variable set to an empty string
 * counts as unset.
 */
#include "app/SystemLanguageChoice.h"

#include <cstdlib>

lt::SystemLanguage ChooseSystemLanguage(const std::string& option) {
    if (!option.empty()) return lt::parseSystemLanguage(option);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        return lt::parseSystemLanguage(value);
    }
    return lt::SystemLanguage::English;
}
