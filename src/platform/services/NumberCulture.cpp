/*
 * Answers which decimal separator a language writes by looking it up in one fixed list of comma
 * languages; there is no state, and the answer depends on the argument alone.
 */
#include "platform/services/NumberCulture.h"

#include <array>

namespace lt {

namespace {
// The languages whose numbers are written with a decimal comma.
constexpr std::array commaLanguages = {
    SystemLanguage::Afrikaans, SystemLanguage::Basque,        SystemLanguage::Belarusian,
    SystemLanguage::Bulgarian, SystemLanguage::Catalan,       SystemLanguage::Czech,
    SystemLanguage::Danish,    SystemLanguage::Dutch,         SystemLanguage::Estonian,
    SystemLanguage::Faroese,   SystemLanguage::Finnish,       SystemLanguage::French,
    SystemLanguage::German,    SystemLanguage::Greek,         SystemLanguage::Hungarian,
    SystemLanguage::Icelandic, SystemLanguage::Indonesian,    SystemLanguage::Italian,
    SystemLanguage::Latvian,   SystemLanguage::Lithuanian,    SystemLanguage::Norwegian,
    SystemLanguage::Polish,    SystemLanguage::Portuguese,    SystemLanguage::Romanian,
    SystemLanguage::Russian,   SystemLanguage::SerboCroatian, SystemLanguage::Slovak,
    SystemLanguage::Slovenian, SystemLanguage::Spanish,       SystemLanguage::Swedish,
    SystemLanguage::Turkish,   SystemLanguage::Ukrainian,     SystemLanguage::Vietnamese,
};
} // namespace

// A language gets ',' just by being in the list: German is found there and gives ',', while a
// value that is not listed runs through the whole loop and falls to '.'. A new comma language
// therefore needs an entry above, and a point language needs none.
char decimalSeparatorOf(SystemLanguage language) {
    for (SystemLanguage comma : commaLanguages)
        if (comma == language) return ',';
    return '.';
}

} // namespace lt
