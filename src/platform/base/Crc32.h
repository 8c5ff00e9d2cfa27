#pragma once

#include <cstdint>
#include <string_view>

namespace lt {

// CRC-32 (the polynomial of zip and PNG, 0xEDB88320 reflected). It finds every change of up to
// 32 bits in a row, so any one damaged byte; it is a check against damage, not against a forger.
std::uint32_t crc32(std::string_view bytes);

} // namespace lt
