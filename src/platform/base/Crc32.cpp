/*
 * Computes the checksum one byte at a time from a 256-entry table built at compile time.
 */
#include "platform/base/Crc32.h"

#include <array>

namespace lt {

namespace {
constexpr std::uint32_t polynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? polynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> table = makeTable();
} // namespace

std::uint32_t crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count; from zero they would leave c
    // unchanged.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace lt
