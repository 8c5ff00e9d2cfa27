#include "platform/render/LineBreaker.h"

namespace lt {

namespace {

std::string_view withoutTrailingSpaces(std::string_view line) {
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// Fills each line with as many whole pieces as fit; a piece is the text between two break
// opportunities, with the spaces that follow it.
void breakParagraph(std::string_view paragraph, const std::vector<size_t>& opportunities, int width,
                    const LineBreaker::Measure& measure, std::string& out) {
    size_t lineStart = 0, lineEnd = 0; // the line so far is paragraph[lineStart, lineEnd)
    auto fits = [&](size_t end) {
        return measure(withoutTrailingSpaces(paragraph.substr(lineStart, end - lineStart))) <= width;
    };
    std::vector<size_t> ends = opportunities;
    ends.push_back(paragraph.size());
    for (size_t end : ends) {
        if (lineEnd > lineStart && !fits(end)) {
            out += withoutTrailingSpaces(paragraph.substr(lineStart, lineEnd - lineStart));
            out += '\n';
            lineStart = lineEnd;
        }
        lineEnd = end;
    }
    out += withoutTrailingSpaces(paragraph.substr(lineStart, lineEnd - lineStart));
}

} // namespace

std::string LineBreaker::Break(std::string_view text, std::string_view language, int width,
                               const Measure& measure) const {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        breakParagraph(paragraph, Opportunities(paragraph, language), width, measure, out);
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

} // namespace lt
