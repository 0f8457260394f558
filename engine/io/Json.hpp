#pragma once
// JSON on nlohmann-json: parsing that never throws, and getters that give a fallback
// instead of throwing when a member is missing or of another type.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::json;

// Parses a whole document (a UTF-8 byte-order mark is allowed). None and a trace
// line naming `what` when the text is not JSON, or when its arrays and objects nest
// deeper than io::kMaxNesting (copying, printing or comparing a value recurses once a
// level, so a deeper one could exhaust the stack).
std::optional<Json> parse(std::string_view text, const std::string& what = "json");
// The file read whole (refused above io::kMaxWholeFileBytes, unread) and parsed.
std::optional<Json> load(const std::string& path);

// How deep the arrays and objects of the text nest (0 for a bare value), counted on the
// text alone, outside strings; the text need not be valid JSON.
std::size_t nestingDepth(std::string_view text);

// The member of an object, or null when the value is no object or lacks the key.
const Json* member(const Json& value, std::string_view key);
// Follows object keys from the value: path(doc, {"wordlist", "item"}).
const Json* path(const Json& value, std::initializer_list<std::string_view> keys);

// Conversions of one value; none when the type does not fit.
// A number of either kind; booleans and numeric strings are not numbers.
std::optional<double> asNumber(const Json& value);
// A number, a fractional one cut toward zero; none outside the 64-bit range.
std::optional<std::int64_t> asInt(const Json& value);
// A string as it is, or a number in decimal (12, -3, 1.5: integral values without a point).
std::optional<std::string> asText(const Json& value);

// Members of an object, with the fallback when missing or not convertible.
std::string getString(const Json& object, std::string_view key, const std::string& fallback = "");  // strings only
std::string getText(const Json& object, std::string_view key, const std::string& fallback = "");    // string or number
double getNumber(const Json& object, std::string_view key, double fallback = 0);
std::int64_t getInt(const Json& object, std::string_view key, std::int64_t fallback = 0);
bool getBool(const Json& object, std::string_view key, bool fallback = false);  // booleans only
// The member when it is an array, or an object; null otherwise.
const Json* getArray(const Json& object, std::string_view key);
const Json* getObject(const Json& object, std::string_view key);

}  // namespace engine::json
