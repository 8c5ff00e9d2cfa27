#include "platform/base/Base64Url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64UrlTest, EncodesWithTheAddressSafeAlphabetAndNoPadding) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"\xfb\xff\xbf", "-_-_"},
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lt::base64UrlEncode(c.bytes), c.text);
        EXPECT_EQ(lt::base64UrlDecode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64UrlTest, EveryByteValueSurvivesTheRoundTrip) {
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    for (std::size_t length = 0; length <= bytes.size(); length += 37)
        EXPECT_EQ(lt::base64UrlDecode(lt::base64UrlEncode(bytes.substr(0, length))), bytes.substr(0, length));
}

// Text no encoder writes is refused, not read as some other bytes.
TEST(Base64UrlTest, RefusesTextNoEncoderWrites) {
    // padding, the other alphabet, a space, a lone last character, spare bits that are not zero
    for (const char* text : {"Zm9v=", "Zm+v", "Zm/v", "Zm 9v", "Z", "Zm9vY", "Zh"})
        EXPECT_FALSE(lt::base64UrlDecode(text).has_value()) << text;
}

} // namespace
