#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered placeholders of a translated text: "{0}" takes the first argument,
// "{1}" the second; "{{" and "}}" stand for single braces. A placeholder without an
// argument is left as written, so a damaged translation still shows what it can.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);
