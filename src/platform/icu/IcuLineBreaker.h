#pragma once

#include "platform/render/LineBreaker.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace lt {

// Unicode line breaking by ICU: between words, never inside one, with each language's rules
// for Chinese, Japanese and Korean; Japanese breaks between phrases (the "lw=phrase" keyword)
// rather than between any two characters, and Korean only between its spaced words. The only
// user of ICU in the game.
class IcuLineBreaker : public LineBreaker {
public:
    IcuLineBreaker();
    ~IcuLineBreaker() override;

    std::vector<size_t> Opportunities(std::string_view paragraph, std::string_view language) const override;

    // The ICU locale for a language tag such as "ja" or "zh-TW".
    static std::string LocaleFor(std::string_view language);

private:
    // One iterator a locale, made on first use; breaking is done under the lock.
    mutable std::mutex lock_;
    mutable std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators_;
};

} // namespace lt
