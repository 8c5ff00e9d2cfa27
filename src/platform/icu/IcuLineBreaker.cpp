#include "platform/icu/IcuLineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace lt {

IcuLineBreaker::IcuLineBreaker() = default;
IcuLineBreaker::~IcuLineBreaker() = default;

const LineBreaker& LineBreaker::Shipped() {
    static const IcuLineBreaker breaker;
    return breaker;
}

std::string IcuLineBreaker::LocaleFor(std::string_view language) {
    const std::string tag(language.substr(0, language.find_first_of("-_")));
    if (tag == "ja") return "ja@lw=phrase";
    if (tag == "zh") return "zh_Hant";
    return tag.empty() ? "en" : tag;
}

std::vector<size_t> IcuLineBreaker::Opportunities(std::string_view paragraph,
                                                  std::string_view language) const {
    std::vector<size_t> at;
    const std::string locale = LocaleFor(language);
    std::lock_guard<std::mutex> guard(lock_);
    std::unique_ptr<icu::BreakIterator>& iterator = iterators_[locale];
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator)
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale.c_str()), status));
    if (!iterator || U_FAILURE(status)) return at;
    // UTF-8 straight in: the offsets ICU gives back are then byte offsets of our text.
    UText* text = utext_openUTF8(nullptr, paragraph.data(), static_cast<int64_t>(paragraph.size()), &status);
    if (U_FAILURE(status)) return at;
    iterator->setText(text, status);
    // Korean writes spaces between its words and keeps each word whole, which ICU's rules for
    // Hangul (a break between any two syllables) do not.
    const bool keepAll = locale == "ko";
    for (int32_t next = iterator->next(); next != icu::BreakIterator::DONE; next = iterator->next()) {
        const auto offset = static_cast<size_t>(next);
        if (next > 0 && offset < paragraph.size() && (!keepAll || paragraph[offset - 1] == ' '))
            at.push_back(offset);
    }
    utext_close(text);
    return at;
}

} // namespace lt
