/*
 * Chooses the writing system of a text and maps it to the codes that shaping and font lookup take.
 * Characters decide first; the language tag matters only for text with Han but neither kana nor
 * Hangul before the end.
 */
#include "platform/render/TextScript.h"

#include "platform/render/CodePoints.h"

namespace lt {

TextScript detectTextScript(std::string_view utf8, std::string_view language) {
    bool han = false;
    // nextCodePoint moves i, so the loop has no step of its own.
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, i);
        if (isHangul(cp)) return TextScript::Hangul;
        if (isKana(cp)) return TextScript::Japanese;
        // Han alone settles nothing, because kana or Hangul may still follow: a Han character and
        // then a kana gives Japanese.
        han = han || isHan(cp);
    }
    if (!han) return TextScript::Latin;
    // Matching the prefix also accepts longer tags such as "ja-JP". With no tag, or "zh-TW", the
    // answer is Han.
    if (language.starts_with("ja")) return TextScript::Japanese;
    if (language.starts_with("ko")) return TextScript::Hangul;
    return TextScript::Han;
}

// The name must match exactly, including case.
const char* languageTag(std::string_view languageName) {
    static constexpr std::pair<std::string_view, const char*> tags[] = {{"Dutch", "nl"},
                                                                        {"English", "en"},
                                                                        {"French", "fr"},
                                                                        {"German", "de"},
                                                                        {"Japanese", "ja"},
                                                                        {"Korean", "ko"},
                                                                        {"Norwegian", "nb"},
                                                                        {"Portuguese", "pt"},
                                                                        {"Spanish", "es"},
                                                                        {"Vietnamese", "vi"},
                                                                        {"ChineseTraditional", "zh-TW"}};
    for (const auto& [name, tag] : tags)
        if (name == languageName) return tag;
    return "en";
}

const char* scriptCode(TextScript script) {
    switch (script) {
    case TextScript::Han:
        return "Hani";
    case TextScript::Japanese:
        return "Kana";
    case TextScript::Hangul:
        return "Hang";
    case TextScript::Latin:
        break;
    }
    // Latin leaves the switch to arrive here, so the function returns a code on every path.
    return "Latn";
}

const char* fontLanguage(TextScript script) {
    switch (script) {
    case TextScript::Han:
        return "zh-tw";
    case TextScript::Japanese:
        return "ja";
    case TextScript::Hangul:
        return "ko";
    case TextScript::Latin:
        break;
    }
    // Asking for Vietnamese finds a Latin font that also has its accented letters.
    return "vi";
}

} // namespace lt
