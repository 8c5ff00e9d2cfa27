#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

// Breaks a text into lines that fit a width, at the break opportunities of its language.
// Where those come from is the implementation's: the desktop and the page both ask ICU.
class LineBreaker {
public:
    using Measure = std::function<int(std::string_view)>; // the width of one line, in pixels

    virtual ~LineBreaker() = default;

    // Byte offsets inside a paragraph (a text without line feeds) where a new line may begin,
    // in ascending order, neither 0 nor the paragraph's end. language is a tag such as "ja".
    virtual std::vector<size_t> Opportunities(std::string_view paragraph,
                                              std::string_view language) const = 0;

    // The text with a line feed at each break; the spaces at a break are dropped and line
    // feeds already in the text stay. A word is never split: one wider than the width stands
    // alone on its line, wider than it, for the caller to shrink.
    std::string Break(std::string_view text, std::string_view language, int width,
                      const Measure& measure) const;

    // The breaker this build of the game uses.
    static const LineBreaker& Shipped();
};

} // namespace lt
