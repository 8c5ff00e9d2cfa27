#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lt {

// Breaks a text into lines that fit a width. Lines break at spaces, and between the characters
// of Chinese and Japanese, which write no spaces, but never before a closing mark, a small kana
// or the long-vowel mark, nor after an opening bracket: those may not begin or end a line.
class LineBreaker {
public:
    using Measure = std::function<int(std::string_view)>; // the width of one line, in pixels

    // The text with a line feed at each break; the spaces at a break are dropped. A word wider
    // than the width on its own is split between its characters. Line feeds already in the
    // text stay.
    static std::string Break(std::string_view text, int width, const Measure& measure);
};

} // namespace lt
