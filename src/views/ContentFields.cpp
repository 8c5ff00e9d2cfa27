/*
 * Reads one JSON object field by field, checks type and range, and throws on the first problem.
 * Typed reads of a present field go through At, which notes its name in read_; RejectUnknown
 * compares the object's keys with that record, so it belongs after all reads. Optional reads
 * return their fallback when the field is absent, while At, Object, Name and Numbers require it.
 * The reader keeps a reference to the JSON, which must outlive it.
 */
#include "views/ContentFields.h"

#include "game/ContentError.h"

#include <cmath>

using nlohmann::json;

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseColour(const std::string& text, lt::Color& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Pair i sits at characters 1 + 2i and 2 + 2i: #ff8000 gives 255, 128 and 0, so 1, about 0.502
    // and 0. Without a fourth pair, alpha stays 1.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = hexDigit(text[1 + i * 2]), low = hexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only after every pair has parsed, so a failed parse leaves colour as it was.
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

ContentFields::ContentFields(const json& value, std::string file, std::string record, std::string prefix)
    : value_(value), file_(std::move(file)), record_(std::move(record)), prefix_(std::move(prefix)) {
    // The empty field name makes Fail report the prefix alone, the path of this object itself.
    if (!value_.is_object()) Fail("", "must be an object");
}

void ContentFields::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file_, record_, field.empty() ? prefix_ : FieldName(field), problem);
}

// Asking does not count as reading: a field only tested here is still refused by RejectUnknown.
bool ContentFields::Has(const char* field) const {
    return value_.contains(field);
}

const json& ContentFields::At(const char* field) {
    if (!Has(field)) Fail(field, "is missing");
    read_.insert(field);
    return value_.at(field);
}

ContentFields ContentFields::Object(const char* field) {
    const json& object = At(field);
    if (!object.is_object()) Fail(field, "must be an object");
    // The nested reader has its own read_, so it needs its own RejectUnknown call; the parent's
    // call checks only the parent's keys.
    return ContentFields(object, file_, record_, FieldName(field));
}

std::string ContentFields::Text(const char* field, const std::string& fallback) {
    if (!Has(field)) return fallback;
    const json& v = At(field);
    if (!v.is_string()) Fail(field, "must be a text");
    return v.get<std::string>();
}

std::string ContentFields::Name(const char* field) {
    const json& v = At(field);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(field, "must be a name");
    return v.get<std::string>();
}

bool ContentFields::Flag(const char* field, bool fallback) {
    if (!Has(field)) return fallback;
    const json& v = At(field);
    if (!v.is_boolean()) Fail(field, "must be true or false");
    return v.get<bool>();
}

float ContentFields::ToNumber(const json& value, const char* field) const {
    if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(field, "must be a finite number");
    return value.get<float>();
}

float ContentFields::Number(const char* field, float fallback) {
    return Has(field) ? ToNumber(At(field), field) : fallback;
}

float ContentFields::Fraction(const char* field, float fallback) {
    // The fallback passes through the same check, so it must itself lie within 0 to 1.
    float n = Number(field, fallback);
    if (n < 0 || n > 1) Fail(field, "must be from 0 to 1");
    return n;
}

float ContentFields::Positive(const char* field, float fallback) {
    float n = Number(field, fallback);
    // Negated so that a NaN fallback fails too; n <= 0 would let it through.
    if (!(n > 0)) Fail(field, "must be above 0");
    return n;
}

std::vector<float> ContentFields::Numbers(const char* field, size_t count) {
    const json& v = At(field);
    if (!v.is_array() || v.size() != count)
        Fail(field, "must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const json& item : v)
        numbers.push_back(ToNumber(item, field));
    return numbers;
}

lt::Vec2 ContentFields::Pair(const char* field, lt::Vec2 fallback) {
    if (!Has(field)) return fallback;
    std::vector<float> n = Numbers(field, 2);
    return {n[0], n[1]};
}

lt::Color ContentFields::Colour(const char* field, lt::Color fallback) {
    if (!Has(field)) return fallback;
    const json& v = At(field);
    lt::Color colour;
    if (!v.is_string() || !parseColour(v.get<std::string>(), colour))
        Fail(field, "must be a colour written #rrggbb or #rrggbbaa");
    return colour;
}

size_t ContentFields::Choice(const char* field, const std::vector<std::string>& words, size_t fallback) {
    if (!Has(field)) return fallback;
    std::string word = Text(field, "");
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return i;
    std::string allowed;
    for (const auto& w : words)
        allowed += (allowed.empty() ? "" : ", ") + w;
    // Fail never returns, so this path needs no result.
    Fail(field, "must be one of " + allowed);
}

void ContentFields::RejectUnknown() const {
    for (const auto& [key, item] : value_.items())
        if (!read_.count(key)) Fail(key, "is not a known field");
}
