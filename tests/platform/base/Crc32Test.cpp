#include "platform/base/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Crc32Test, MatchesTheStandardCheckValues) {
    EXPECT_EQ(lt::crc32(""), 0x00000000u);
    EXPECT_EQ(lt::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(lt::crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(lt::crc32(std::string("\0\xff", 2)), 0x6CDBFD72u);
}

// What the save's checksum relies on: any change of one byte, to any other value, is seen.
TEST(Crc32Test, EveryChangeOfOneByteChangesTheSum) {
    const std::string text = "LoneTurret:1:ab12";
    const std::uint32_t original = lt::crc32(text);
    for (std::size_t at = 0; at < text.size(); ++at)
        for (int value = 0; value < 256; ++value) {
            if (static_cast<unsigned char>(text[at]) == value) continue;
            std::string changed = text;
            changed[at] = static_cast<char>(value);
            ASSERT_NE(lt::crc32(changed), original) << "byte " << at << " to " << value;
        }
}

} // namespace
