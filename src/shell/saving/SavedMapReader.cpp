/*
 * Turns the text of a saved map into a SavedMapData. FromJson parses the text, checks its nesting,
 * then reads the root and, through ReadList, its objects and their properties. The typed helpers
 * find their value through Member, so names match whatever their case and a missing or null member
 * gives a default, while a value of the wrong kind throws through Expect. A number too large for
 * the parser sends the text through a second, adjusted parse.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/saving/SavedMapData.h"

namespace {

/// With the widest floats, an absurd coordinate costs its object and not the whole file.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, long double>;

constexpr int MaxDepth = 64;

void CheckDepth(const Json& value, int depth = 0) {
    if (!value.is_structured()) return;
    // The root is at depth 0, so 64 levels of lists and objects pass and the 65th throws. This
    // also bounds the recursion here.
    if (depth == MaxDepth) throw std::runtime_error("it is nested too deeply");
    for (const Json& child : value) CheckDepth(child, depth + 1);
}

void Expect(bool holds, std::string_view what, std::string_view kind) {
    if (!holds) throw std::runtime_error(fmt::format("{} must be {}", what, kind));
}

// Folds only the ASCII letters; other bytes must match exactly, and the locale has no say.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Null when the member is missing or null.
const Json* Member(const Json& object, std::string_view name) {
    // Keys come in byte order, so "Name" is tried before "name"; if the first is null, the search
    // goes on to the other. The value must be an object, which callers check beforehand, since
    // key() throws for a list.
    for (auto member = object.begin(); member != object.end(); ++member)
        if (SameIgnoringCase(member.key(), name) && !member->is_null()) return &*member;
    return nullptr;
}

std::optional<std::string> ReadText(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return std::nullopt;
    Expect(value->is_string(), name, "a text");
    return value->get<std::string>();
}

template <class Enum> Enum ReadEnum(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return Enum::None;
    // A 3.0 is refused, because the parser stores it as a float. The range is checked before
    // get<int> so that no larger number is cut down to a wrong one. A number that no enumerator
    // has still passes.
    Expect(value->is_number_integer() && std::abs(value->get<long double>()) <= INT32_MAX, name, "a whole number");
    return Enum(value->get<int>());
}

float ReadFloat(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return 0.f;
    Expect(value->is_number(), name, "a number");
    return float(value->get<long double>());
}

Code::Data::Vector3Data ReadVector(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return {};
    Expect(value->is_object(), name, "an object");
    return {ReadFloat(*value, "X"), ReadFloat(*value, "Y"), ReadFloat(*value, "Z")};
}

template <class T> std::vector<T> ReadList(const Json& object, std::string_view name, T (*readEntry)(const Json&)) {
    std::vector<T> entries;
    const Json* list = Member(object, name);
    if (!list) return entries;
    Expect(list->is_array(), name, "a list");
    for (const Json& entry : *list) {
        // Null entries are dropped, so the result can be shorter than the list in the file; other
        // entries that are not objects throw.
        if (entry.is_null()) continue;
        Expect(entry.is_object(), name, "a list of objects");
        entries.push_back(readEntry(entry));
    }
    return entries;
}

ObjectPropertyData ReadProperty(const Json& entry) {
    return {ReadEnum<ObjectPropertyType>(entry, "ObjectPropertyType"), ReadText(entry, "Value").value_or("")};
}

PersistentObjectData ReadObject(const Json& entry) {
    PersistentObjectData object;
    object.Id = ReadText(entry, "Id").value_or("");
    object.Position = ReadVector(entry, "Position");
    object.Rotation = ReadVector(entry, "Rotation");
    object.Properties = ReadList(entry, "Properties", ReadProperty);
    return object;
}

/// The power of ten of a number's first significant digit, plus one: 3 for 123.4, -2 for 0.001; 0 for zero. A huge
/// exponent is held at a bound that is beyond every range.
long long Magnitude(std::string_view number) {
    constexpr long long bound = 1'000'000;
    const size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != number.npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+')) digits.remove_prefix(1);
        // Holding the exponent at the bound on each digit keeps the product from overflowing,
        // however many digits follow the "e".
        for (const char digit : digits) exponent = std::min(bound, exponent * 10 + (digit - '0'));
        if (negative) exponent = -exponent;
    }
    std::string_view mantissa = number.substr(0, e);
    if (mantissa.starts_with('-')) mantissa.remove_prefix(1);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == mantissa.npos) return 0;
    // For 0.00123e5 the point is at 1 and the first significant digit at 4, which gives -2; the
    // exponent makes it 3, as for 123. Without a point, the mantissa's end stands in for it, so
    // 1500 gives 4.
    const long long position = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
    return std::clamp(position + exponent, -bound, bound);
}

/// The text with each number beyond the widest float's range written as one that it holds but a float does not. The
/// parser refuses the whole text for such a number; this way only the object that it stands in is refused.
std::string WithHugeNumbersTamed(std::string_view text) {
    constexpr long long widest = std::numeric_limits<long double>::max_exponent10;
    const auto inNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    std::string tamed;
    tamed.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Strings are copied whole, so digits inside a name or value are not taken for numbers. An
        // escape skips two characters, lest an escaped quote end the string early.
        if (c == '"') {
            size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // An unclosed string or a trailing backslash can carry the end past the text.
            end = std::min(end + 1, text.size());
            tamed.append(text.substr(i, end - i));
            i = end;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i + 1;
            while (end < text.size() && inNumber(text[end])) ++end;
            const std::string_view number = text.substr(i, end - i);
            // A magnitude up to widest means a value below ten to that power, which surely fits.
            // With an 80-bit long double widest is 4932, so 1e4931 is copied and 1e4932, of
            // magnitude 4933, is replaced. The sign is kept.
            if (Magnitude(number) > widest) tamed += number.starts_with('-') ? "-1e4000" : "1e4000";
            else tamed.append(number);
            i = end;
        } else {
            tamed += c;
            ++i;
        }
    }
    return tamed;
}

Json Parse(std::string_view text) {
    constexpr int numberOverflow = 406;
    try {
        return Json::parse(text);
    } catch (const Json::out_of_range& failure) {
        // Other failures, malformed text among them, reach the caller; only an overflow is worth
        // the rewrite and a second parse.
        if (failure.id != numberOverflow) throw;
        return Json::parse(WithHugeNumbersTamed(text));
    }
}

} // namespace

std::optional<SavedMapData> SavedMapData::FromJson(std::string_view text) {
    // Blank text means no map, as does a JSON null below; the parser would throw for it.
    if (text.find_first_not_of(" \t\r\n") == text.npos) return std::nullopt;
    const Json root = Parse(text);
    if (root.is_null()) return std::nullopt;
    CheckDepth(root);
    Expect(root.is_object(), "a map", "an object");

    SavedMapData map;
    map.Name = ReadText(root, "Name");
    map.MapType = ReadEnum<::MapType>(root, "MapType");
    map.PreviewImage = ReadText(root, "PreviewImage");
    map.PersistentObjects = ReadList(root, "PersistentObjects", ReadObject);
    return map;
}
