#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lt {

// Base64 with the address-safe alphabet ("-" and "_") and no padding: text that survives being
// copied, pasted, put in a file name or an address.
std::string base64UrlEncode(std::string_view bytes);
// Nothing when the text holds a character outside the alphabet or has an impossible length.
std::optional<std::string> base64UrlDecode(std::string_view text);

} // namespace lt
