/*
 * Checks the text form of a save: SaveArchive::Write turns preference entries into one line, and
 * SaveArchive::Read returns the same entries or a reason for refusing. The line holds the game's
 * name, a format version, a checksum and the encoded payload, and the kind of refusal tells which
 * part did not fit. Wrapped puts a correct checksum around chosen payload bytes, so tests can
 * reach the checks that lie behind it. A refused text must give no entries at all.
 */
#include "game/SaveArchive.h"

#include "platform/base/Base64Url.h"
#include "platform/base/BitCast.h"
#include "platform/base/Crc32.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Entry = lt::Preferences::Entry;
using Refusal = SaveArchive::Refusal;

// Turns the outcome into words, so a failed check prints "damaged" and not a number. The switch
// has no default, which lets a compiler warn when a new reason is not listed.
const char* RefusalName(std::optional<Refusal> refusal) {
    if (!refusal) return "accepted";
    switch (*refusal) {
    case Refusal::Damaged:
        return "damaged";
    case Refusal::Foreign:
        return "foreign";
    case Refusal::Newer:
        return "newer";
    }
    return "?";
}

// A save text around raw payload bytes, with a checksum that fits them: what a writer with a
// fault, or a newer game, would produce.
std::string Wrapped(const std::string& payload, const std::string& version = "1") {
    const std::string head = "LoneTurret:" + version + ":";
    const std::string encoded = lt::base64UrlEncode(payload);
    // Eight hex digits and the closing zero. The format pads with zeros, so a small checksum keeps
    // the same width.
    char sum[9];
    // The checksum covers the name and version as well as the payload, so a change in the head
    // breaks it too.
    std::snprintf(sum, sizeof sum, "%08x", lt::crc32(head + encoded));
    return head + sum + ":" + encoded;
}

void ExpectSameEntries(const std::vector<Entry>& read, const std::vector<Entry>& written) {
    // Ends the helper on a size mismatch, before the loop can index past the shorter list.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, written[i].key);
        EXPECT_EQ(read[i].isFloat, written[i].isFloat) << read[i].key;
        // Compares bits and not values: -0.0 equals 0.0 under ==, so a lost sign would otherwise
        // pass unseen.
        EXPECT_EQ(lt::bitCast<std::uint64_t>(read[i].value), lt::bitCast<std::uint64_t>(written[i].value))
            << read[i].key;
    }
}

// Float entries need values that a 32-bit float holds exactly, such as 1799.75. The double 0.1 is
// not one and is refused in a test below.
const std::vector<Entry> typicalSave = {
    {"ATK_SPEED", false, 12},    {"BestWave", false, 41},    {"ClaimTimer", true, 1799.75},
    {"FirstData", false, 1},     {"Gem", false, 250},        {"Gold", false, 1234567},
    {"RemainRetrive", false, 5}, {"RewardTimer", true, 0.0}, {"TurretUnlockAtkLevel", false, 3},
    {"Tut1", false, 1},          {"Tut4", false, 1},         {"World", false, 4},
};

struct RoundTripCase {
    const char* name;
    std::vector<Entry> entries;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveArchiveRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SaveArchiveRoundTripTest, ReadsBackExactlyWhatWasWritten) {
    const std::string text = SaveArchive::Write(GetParam().entries);
    const SaveArchive::Reading reading = SaveArchive::Read(text);
    ASSERT_FALSE(reading.refusal) << RefusalName(reading.refusal);
    ExpectSameEntries(reading.entries, GetParam().entries);
}

// Extremes takes in both int bounds, the largest floats, the smallest positive float at 2^-149 and
// a negative zero. OddKeys shows that a key may hold the separator, letters outside ASCII, or a
// byte that is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveArchiveRoundTripTest,
    testing::Values(RoundTripCase{"Empty", {}}, RoundTripCase{"TypicalSave", typicalSave},
                    RoundTripCase{"Extremes",
                                  {{"a", false, INT_MIN},
                                   {"b", false, INT_MAX},
                                   {"c", false, -1},
                                   {"d", true, FLT_MAX},
                                   {"e", true, -FLT_MAX},
                                   {"f", true, std::ldexp(1.0, -149)},
                                   {"g", true, -0.0}}},
                    RoundTripCase{"OddKeys",
                                  {{"a b:c", false, 7}, {"Größe", true, 0.5}, {"\xff", false, 1}}}),
    CaseName());

// The head "LoneTurret:1:" takes 13 characters, so the checksum fills positions 13 to 20, a colon
// stands at 21 and the payload begins at 22. Other tests here cut the text at 22 and rely on this.
TEST(SaveArchiveTest, IsOneLineOfTheGamesNameVersionChecksumAndAddressSafeText) {
    const std::string text = SaveArchive::Write(typicalSave);
    ASSERT_EQ(text.rfind("LoneTurret:1:", 0), 0u) << text;
    // Makes sure there is a payload, and that reading position 21 below is within the text.
    ASSERT_GT(text.size(), 22u);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef", 13), 21u) << "8 hex digits";
    EXPECT_EQ(text[21], ':');
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 22),
              std::string::npos);
}

// Every byte of a save, changed to any other value, is refused; how depends on where it is.
TEST(SaveArchiveTest, EveryChangeOfOneByteIsRefused) {
    const std::string text = SaveArchive::Write(typicalSave);
    const std::size_t versionAt = std::string("LoneTurret:").size();
    for (std::size_t at = 0; at < text.size(); ++at)
        for (int value = 0; value < 256; ++value) {
            if (static_cast<unsigned char>(text[at]) == value) continue;
            std::string changed = text;
            changed[at] = static_cast<char>(value);
            const SaveArchive::Reading reading = SaveArchive::Read(changed);
            // Positions 0 to 10 hold the name and its colon, and a change there makes the text
            // foreign. From the version on, it counts as damaged.
            Refusal expected = at < versionAt ? Refusal::Foreign : Refusal::Damaged;
            // A version of 2 to 9 is reported as newer although the checksum no longer fits, so
            // the version has to be judged before the checksum.
            if (at == versionAt && value > '1' && value <= '9') expected = Refusal::Newer;
            // One side is made a std::string because comparing two char pointers would compare
            // addresses. The assertion ends the test at the first failure, which avoids a flood of
            // messages from the nested loops.
            ASSERT_EQ(RefusalName(reading.refusal), std::string(RefusalName(expected)))
                << "byte " << at << " to " << value;
            ASSERT_TRUE(reading.entries.empty());
        }
}

TEST(SaveArchiveTest, RefusesWhatIsNotAWholeSaveOfThisFormat) {
    const std::string save = SaveArchive::Write(typicalSave);
    // Takes the raw payload out of a good save, so the version cases below differ from a valid
    // text in the version alone.
    const std::string payload = *lt::base64UrlDecode(save.substr(22));
    // One extra character is damage, but 2 MiB more makes the text foreign. A 30-digit version
    // fits no built-in integer and must still count as newer, while "0" and "01" are damaged
    // despite a fitting checksum. Texts with zero bytes are given their length, or they would end
    // at the first one.
    const struct {
        const char* name;
        std::string text;
        Refusal refusal;
    } cases[] = {
        {"Nothing", "", Refusal::Foreign},
        {"AnImage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Refusal::Foreign},
        {"ADatabase", std::string("SQLite format 3\0", 16) + "prefs", Refusal::Foreign},
        {"AnotherGamesJson", R"({"game": "Other", "Gold": 5})", Refusal::Foreign},
        {"NameInOtherCase", "loneturret" + save.substr(10), Refusal::Foreign},
        {"FarTooLarge", save + std::string(2u << 20, 'A'), Refusal::Foreign},
        {"NewerFormat", Wrapped(payload, "2"), Refusal::Newer},
        {"FarNewerFormat", Wrapped(payload, "123456789012345678901234567890"), Refusal::Newer},
        {"FormatZero", Wrapped(payload, "0"), Refusal::Damaged},
        {"FormatWithALeadingZero", Wrapped(payload, "01"), Refusal::Damaged},
        {"NoVersion", "LoneTurret:", Refusal::Damaged},
        {"CutShort", save.substr(0, save.size() - 3), Refusal::Damaged},
        {"OneCharacterMore", save + "A", Refusal::Damaged},
        {"NoPayload", save.substr(0, 22), Refusal::Damaged},
        {"NoChecksum", "LoneTurret:1:" + save.substr(22), Refusal::Damaged},
    };
    for (const auto& c : cases) {
        const SaveArchive::Reading reading = SaveArchive::Read(c.text);
        EXPECT_EQ(RefusalName(reading.refusal), std::string(RefusalName(c.refusal))) << c.name;
        EXPECT_TRUE(reading.entries.empty()) << c.name;
    }
}

// A correct checksum is not enough: the values must be ones the store holds and the game writes.
TEST(SaveArchiveTest, RefusesAWellSummedPayloadOfImpossibleValues) {
    // A key is stored as its length and then its bytes, here 4 and "Gold". The kind follows, then
    // the value.
    const std::string gold = std::string("\x04", 1) + "Gold";
    const std::string floatKind = "\x01";
    // Writes the eight bytes lowest first, whatever the machine's own order. For 1.0, whose bits
    // are 3FF0000000000000 in hex, that gives six zero bytes, then F0 and 3F.
    auto doubleBytes = [](double value) {
        std::string bytes;
        const auto bits = lt::bitCast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8)
            bytes += static_cast<char>((bits >> shift) & 0xFF);
        return bytes;
    };
    // The first payload byte is the number of entries, so the cases can claim more or fewer than
    // follow. Explicit lengths keep the zero bytes, which mark the integer kind, from ending the
    // strings early.
    const struct {
        const char* name;
        std::string payload;
    } cases[] = {
        {"IntAbove32Bits", "\x01" + gold + std::string("\x00\x80\x80\x80\x80\x10", 6)},
        {"IntBelow32Bits", "\x01" + gold + std::string("\x00\x83\x80\x80\x80\x10", 6)},
        {"NotANumber", "\x01" + gold + floatKind + doubleBytes(std::nan(""))},
        {"Infinite", "\x01" + gold + floatKind + doubleBytes(INFINITY)},
        {"NoFloatOfTheGame", "\x01" + gold + floatKind + doubleBytes(0.1)},
        {"UnknownKind", "\x01" + gold + std::string("\x02\x02", 2)},
        {"EmptyKey", std::string("\x01\x00\x00\x02", 4)},
        {"SameKeyTwice", "\x02" + gold + std::string("\x00\x02", 2) + gold + std::string("\x00\x04", 2)},
        {"FewerValuesThanCounted", "\x02" + gold + std::string("\x00\x02", 2)},
        {"BytesAfterTheLast", "\x01" + gold + std::string("\x00\x02\x00", 3)},
        {"KeyLongerThanThePayload", std::string("\x01\x7f", 2) + "Gold"},
        {"NumberThatNeverEnds", std::string("\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81", 11)},
    };
    for (const auto& c : cases) {
        // The version and checksum are right here, so a refusal can only come from the payload's
        // own checks.
        const SaveArchive::Reading reading = SaveArchive::Read(Wrapped(c.payload));
        EXPECT_EQ(RefusalName(reading.refusal), std::string("damaged")) << c.name;
        EXPECT_TRUE(reading.entries.empty()) << c.name;
    }
    // the control: the same shape with a possible value reads
    const SaveArchive::Reading control =
        SaveArchive::Read(Wrapped("\x01" + gold + std::string("\x00\x02", 2)));
    // One entry, kind 0 and a value byte of 2 read back as Gold = 1. This proves that the
    // hand-built layout is sound and that the cases above fail for their values.
    ASSERT_FALSE(control.refusal);
    ExpectSameEntries(control.entries, {{"Gold", false, 1}});
}

// A copy pasted from a chat or a note may come wrapped and padded.
TEST(SaveArchiveTest, SpacesAndLineBreaksInAPastedCopyAreIgnored) {
    const std::string save = SaveArchive::Write(typicalSave);
    std::string pasted = "  \r\n";
    // Cuts the save into pieces of 30 characters, the last one shorter. The first holds the
    // 22-character head and 8 of the payload, so the breaks fall inside the encoded part, with
    // more blanks before the name.
    for (std::size_t at = 0; at < save.size(); at += 30)
        pasted += save.substr(at, 30) + "\r\n\t ";
    const SaveArchive::Reading reading = SaveArchive::Read(pasted);
    ASSERT_FALSE(reading.refusal) << RefusalName(reading.refusal);
    ExpectSameEntries(reading.entries, typicalSave);
}

} // namespace
