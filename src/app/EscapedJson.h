#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// JSON text of a value whose strings may hold bytes that are not UTF-8 (a damaged save's key, a
// damaged text table): each such byte is written as the four characters \xNN, so the line is
// still valid JSON and shows what was there.
std::string DumpEscaped(const nlohmann::json& value);

// The text with every byte that is not part of valid UTF-8 written as \xNN.
std::string EscapeInvalidUtf8(std::string_view text);
