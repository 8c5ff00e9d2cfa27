#pragma once

#include <string_view>

namespace lt {

// The writing system a text is drawn in, which picks its font: Latin (Vietnamese
// included) from one font, Chinese, Japanese and Korean from another.
enum class TextScript { Latin, Han, Japanese, Hangul };

// The script of a UTF-8 text: from its characters, so a language name in its own
// writing shows in any interface language; the language tag ("ja", "ko", "zh-TW")
// decides between Chinese and Japanese for Han characters.
TextScript detectTextScript(std::string_view utf8, std::string_view language = {});

// The language tag ("ja", "zh-TW") of a language of the translation table ("Japanese",
// "ChineseTraditional"); "en" for a name it does not know.
const char* languageTag(std::string_view languageName);

// The ISO 15924 code for text shaping, such as "Latn".
const char* scriptCode(TextScript script);
// The fontconfig language for finding a font that covers the script.
const char* fontLanguage(TextScript script);

} // namespace lt
