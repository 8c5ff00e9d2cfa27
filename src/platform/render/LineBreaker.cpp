#include "platform/render/LineBreaker.h"

#include "platform/render/CodePoints.h"

#include <vector>

namespace lt {

namespace {

constexpr std::u32string_view noLineStart =
    U"、。，．・：；！？）」』】〕〉》ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々!),.:;?]}";
constexpr std::u32string_view noLineEnd = U"（「『【〔〈《([{";

bool breaksBetweenCharacters(char32_t cp) {
    return isHan(cp) || isKana(cp);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') return after != U' ';
    if (after == U' ') return false;
    return (breaksBetweenCharacters(before) || breaksBetweenCharacters(after)) &&
           noLineStart.find(after) == std::u32string_view::npos &&
           noLineEnd.find(before) == std::u32string_view::npos;
}

// The pieces between break opportunities, each with the spaces that follow it.
std::vector<std::string_view> unitsOf(std::string_view paragraph) {
    std::vector<std::string_view> units;
    size_t start = 0;
    char32_t before = 0;
    for (size_t i = 0; i < paragraph.size();) {
        const size_t at = i;
        const char32_t cp = nextCodePoint(paragraph, i);
        if (at > start && mayBreakBetween(before, cp)) {
            units.push_back(paragraph.substr(start, at - start));
            start = at;
        }
        before = cp;
    }
    if (start < paragraph.size()) units.push_back(paragraph.substr(start));
    return units;
}

std::string_view withoutTrailingSpaces(std::string_view line) {
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// The longest start of a line that fits, at least its first character.
size_t fittingPrefix(std::string_view line, int width, const LineBreaker::Measure& measure) {
    size_t fits = 0;
    for (size_t i = 0; i < line.size();) {
        nextCodePoint(line, i);
        if (fits > 0 && measure(line.substr(0, i)) > width) break;
        fits = i;
    }
    return fits;
}

class ParagraphBreaker {
public:
    ParagraphBreaker(int width, const LineBreaker::Measure& measure, std::string& out)
        : width_(width), measure_(measure), out_(out) {}

    void add(std::string_view unit) {
        const std::string candidate = line_ + std::string(unit);
        if (line_.empty() || fits(candidate)) {
            line_ = candidate;
        } else {
            endLine(line_);
            line_ = std::string(unit);
        }
        while (!fits(line_)) {
            const size_t prefix = fittingPrefix(withoutTrailingSpaces(line_), width_, measure_);
            if (prefix >= withoutTrailingSpaces(line_).size()) break;
            endLine(line_.substr(0, prefix));
            line_.erase(0, prefix);
        }
    }
    void finish() { out_ += withoutTrailingSpaces(line_); }

private:
    bool fits(std::string_view line) const { return measure_(withoutTrailingSpaces(line)) <= width_; }
    void endLine(std::string_view line) {
        out_ += withoutTrailingSpaces(line);
        out_ += '\n';
    }

    int width_;
    const LineBreaker::Measure& measure_;
    std::string& out_;
    std::string line_;
};

} // namespace

std::string LineBreaker::Break(std::string_view text, int width, const Measure& measure) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        ParagraphBreaker paragraph(width, measure, out);
        for (std::string_view unit : unitsOf(text.substr(start, end - start)))
            paragraph.add(unit);
        paragraph.finish();
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

} // namespace lt
