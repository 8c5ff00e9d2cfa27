/*
 * Builds the result in one pass over the format, from left to right. Inserted arguments are not
 * scanned again, so braces inside an argument come out unchanged.
 */
#include "views/TextFormat.h"

#include <cctype>
#include <vector>

namespace {

// The length of a placeholder "{n}" at position i, or 0 when none starts there.
size_t placeholderLength(std::string_view text, size_t i, size_t& index) {
    size_t end = i + 1;
    index = 0;
    // At most three digits are read, so index stays at 999 or below. "{12}" gives index 12 and
    // length 4.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && end - i <= 3)
        index = index * 10 + static_cast<size_t>(text[end++] - '0');
    if (end == i + 1 || end >= text.size() || text[end] != '}') return 0;
    return end - i + 1;
}

} // namespace

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::vector<std::string_view> args(arguments);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        size_t index = 0;
        size_t length = c == '{' ? placeholderLength(format, i, index) : 0;
        if (length > 0 && index < args.size()) {
            out += args[index];
            i += length;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
