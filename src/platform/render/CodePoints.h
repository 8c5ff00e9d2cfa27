#pragma once

#include <string_view>

namespace lt {

// Decodes one UTF-8 sequence at text[i] and moves i past it; a broken byte reads as itself.
char32_t nextCodePoint(std::string_view text, size_t& i);

bool isHangul(char32_t cp);
bool isKana(char32_t cp);
// Han ideographs with the CJK punctuation and full-width forms written among them.
bool isHan(char32_t cp);

} // namespace lt
