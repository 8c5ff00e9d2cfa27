/*
 * Turns a list of stored values into one line of text and back, with reading as the mirror image
 * of writing. The Put functions append to a byte string, which Write encodes and places behind a
 * checksummed head. Read strips white space, matches the game's name and hands over to ReadFields,
 * which checks the version, then the checksum, then the decoded payload through a PayloadReader.
 * The first failed check ends the reading with a Refusal, so entries come out only once the
 * payload has been read to its last byte.
 */
#include "game/SaveArchive.h"

#include "platform/base/Base64Url.h"
#include "platform/base/BitCast.h"
#include "platform/base/Crc32.h"
#include "platform/services/SaveExchange.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

namespace {

using Entry = lt::Preferences::Entry;
using Refusal = SaveArchive::Refusal;

constexpr char separator = ':';
constexpr unsigned char intKind = 0;
constexpr unsigned char floatKind = 1;

// Seven bits per byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02, and
// 0 still takes one byte.
void PutNumber(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

void PutEntry(std::string& out, const Entry& entry) {
    PutNumber(out, entry.key.size());
    out += entry.key;
    out += static_cast<char>(entry.isFloat ? floatKind : intKind);
    if (!entry.isFloat) {
        const auto value = static_cast<std::int64_t>(entry.value);
        // Zigzag moves the sign to the lowest bit so small negative numbers stay short: -3 becomes
        // 5, one byte, where its plain 64-bit pattern would take ten.
        PutNumber(out, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
        return;
    }
    const auto bits = lt::bitCast<std::uint64_t>(entry.value);
    for (int shift = 0; shift < 64; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

std::string Checksum(std::string_view covered) {
    static constexpr char hex[] = "0123456789abcdef";
    const std::uint32_t crc = lt::crc32(covered);
    std::string digits(8, '0');
    // Fills from the right, four bits at a time, so leading zeros stay and the field keeps the
    // width ReadFields expects: 0x1A gives "0000001a".
    for (int i = 0; i < 8; ++i)
        digits[7 - i] = hex[(crc >> (4 * i)) & 0xF];
    return digits;
}

// Reads the payload's bytes in order; any read past the end fails the whole reading.
class PayloadReader {
public:
    explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}

    bool Number(std::uint64_t& value) {
        value = 0;
        // Ten bytes at most, the last at shift 63; a tenth byte that still announces another fails
        // instead of shifting beyond 64 bits.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) return false;
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return true;
        }
        return false;
    }
    bool Bytes(std::size_t count, std::string_view& out) {
        // at_ never passes the size, so this subtraction cannot wrap, whereas at_ + count could
        // for a huge count.
        if (count > bytes_.size() - at_) return false;
        out = bytes_.substr(at_, count);
        at_ += count;
        return true;
    }
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Only what the store itself can hold and the game writes: an int of 32 bits, a finite float.
bool ReadValue(PayloadReader& in, Entry& entry) {
    std::string_view kind;
    if (!in.Bytes(1, kind)) return false;
    const auto k = static_cast<unsigned char>(kind[0]);
    if (k == intKind) {
        std::uint64_t coded = 0;
        if (!in.Number(coded)) return false;
        // The right-hand term is all ones for an odd code and zero for an even one: 5 gives 2 with
        // its bits flipped, which is -3.
        const auto value = static_cast<std::int64_t>((coded >> 1) ^ (~(coded & 1) + 1));
        if (value < INT_MIN || value > INT_MAX) return false;
        entry.value = static_cast<double>(value);
        return true;
    }
    std::string_view raw;
    if (k != floatKind || !in.Bytes(8, raw)) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(raw[i])) << (8 * i);
    entry.isFloat = true;
    entry.value = lt::bitCast<double>(bits);
    // The double must survive a trip through float unchanged: 0.5 does, the double nearest to 0.1
    // does not.
    return std::isfinite(entry.value) && static_cast<double>(static_cast<float>(entry.value)) == entry.value;
}

bool ReadEntry(PayloadReader& in, Entry& entry) {
    std::uint64_t length = 0;
    std::string_view key;
    if (!in.Number(length) || length == 0 || length > in.Left() || !in.Bytes(length, key)) return false;
    entry.key = std::string(key);
    return ReadValue(in, entry);
}

std::optional<std::vector<Entry>> ReadPayload(std::string_view bytes) {
    PayloadReader in(bytes);
    std::uint64_t count = 0;
    // Each entry takes more than one byte, so a larger count cannot be true; it is refused before
    // it sizes the vector.
    if (!in.Number(count) || count > in.Left()) return std::nullopt;
    std::vector<Entry> entries(count);
    // The views point into the entries' own keys, which stay put because the vector already has
    // its final size.
    std::set<std::string_view> keys;
    for (Entry& entry : entries)
        if (!ReadEntry(in, entry) || !keys.insert(entry.key).second) return std::nullopt;
    if (in.Left() != 0) return std::nullopt;
    return entries;
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
    return kept;
}

SaveArchive::Reading Refused(Refusal refusal) {
    return {{}, refusal};
}

// The fields after the game's name: version, checksum, payload.
SaveArchive::Reading ReadFields(std::string_view text, std::string_view fields) {
    const std::size_t versionEnd = fields.find(separator);
    if (versionEnd == std::string_view::npos) return Refused(Refusal::Damaged);
    const std::string_view version = fields.substr(0, versionEnd);
    int number = 0;
    const auto parsed = std::from_chars(version.data(), version.data() + version.size(), number);
    if (parsed.ec == std::errc::result_out_of_range) return Refused(Refusal::Newer);
    // An empty version already fails in from_chars, so front() has a character to look at. "01" is
    // refused although it parses as 1.
    if (parsed.ec != std::errc() || parsed.ptr != version.data() + version.size() || version.front() == '0')
        return Refused(Refusal::Damaged);
    if (number > SaveArchive::formatVersion) return Refused(Refusal::Newer);
    if (number != SaveArchive::formatVersion) return Refused(Refusal::Damaged);
    const std::string_view rest = fields.substr(versionEnd + 1);
    if (rest.size() < 9 || rest[8] != separator) return Refused(Refusal::Damaged);
    const std::string_view payload = rest.substr(9);
    // The text up to the checksum, "LoneTurret:1:", which is the head Write summed together with
    // the encoded payload.
    const std::string_view covered = text.substr(0, text.size() - rest.size());
    if (rest.substr(0, 8) != Checksum(std::string(covered) + std::string(payload)))
        return Refused(Refusal::Damaged);
    const std::optional<std::string> bytes = lt::base64UrlDecode(payload);
    std::optional<std::vector<Entry>> entries = bytes ? ReadPayload(*bytes) : std::nullopt;
    if (!entries) return Refused(Refusal::Damaged);
    return {std::move(*entries), std::nullopt};
}

} // namespace

std::string SaveArchive::Write(const std::vector<Entry>& entries) {
    std::string payload;
    PutNumber(payload, entries.size());
    for (const Entry& entry : entries)
        PutEntry(payload, entry);
    const std::string head = std::string(gameName) + separator + std::to_string(formatVersion) + separator;
    const std::string encoded = lt::base64UrlEncode(payload);
    return head + Checksum(head + encoded) + separator + encoded;
}

SaveArchive::Reading SaveArchive::Read(std::string_view text) {
    if (text.size() > lt::SaveExchange::maxSaveBytes) return Refused(Refusal::Foreign);
    // Stripped before the checksum is compared, so line breaks from a paste do not spoil it.
    // Spaces inside keys survive because the payload is encoded.
    const std::string kept = WithoutSpaces(text);
    const std::string name = std::string(gameName) + separator;
    if (kept.compare(0, name.size(), name) != 0) return Refused(Refusal::Foreign);
    // ReadFields works on views into kept, while the Reading it returns owns its entries and may
    // outlive it.
    return ReadFields(kept, std::string_view(kept).substr(name.size()));
}
