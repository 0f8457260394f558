/*
 * Turns text or a file into a Json value and reads members out of it without letting a missing or
 * mistyped one throw. Text passes the depth count before the library parses it, and load feeds
 * parse with what readWholeFile returned. The getters share one route: member finds the key, an
 * as... conversion or a type test judges the value, and the fallback covers both kinds of miss.
 * Returned pointers point into the caller's value, so they last only as long as it stays alive and
 * unchanged.
 */
#include "engine/io/Json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Trace.hpp"
#include "engine/io/WholeFile.hpp"

namespace engine::json {

// One pass with a single counter: {"a":["]"]} gives 2, because the bracket inside the quotes is
// skipped. Opening and closing kinds are not matched against each other, which is left to the
// parser.
std::size_t nestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // A closer with nothing open is ignored below, since the unsigned depth would otherwise wrap
      // round to a huge value.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::optional<Json> parse(std::string_view text, const std::string& what) {
  if (nestingDepth(text) > io::kMaxNesting) {
    trace("JSON, refused ", what, ": its arrays and objects nest deeper than ", io::kMaxNesting, " levels");
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    trace("JSON, cannot parse ", what, ": ", e.what());
  }
  return std::nullopt;
}

std::optional<Json> load(const std::string& path) {
  std::string text;
  if (!io::readWholeFile(path, text)) return std::nullopt;
  return parse(text, path);
}

const Json* member(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

// With no keys the result is the value itself; the first key that is missing, or is looked up in a
// non-object, ends the walk with null.
const Json* path(const Json& value, std::initializer_list<std::string_view> keys) {
  const Json* at = &value;
  for (std::string_view k : keys) {
    at = member(*at, k);
    if (!at) return nullptr;
  }
  return at;
}

std::optional<double> asNumber(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

std::optional<std::int64_t> asInt(const Json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      // The cast below would turn larger unsigned values negative.
      if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<std::int64_t>(u);
    }
    return value.get<std::int64_t>();
  }
  if (value.is_number_float()) {
    // Cuts -2.7 to -2. The range test is written negated so that NaN, which fails both
    // comparisons, is refused as well.
    double d = std::trunc(value.get<double>());
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

std::optional<std::string> asText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    double d = value.get<double>();
    // Gives 3.0 as "3". Whole values from 1e15 up go to to_chars instead, which may choose an
    // exponent.
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    char buf[32];
    // The shortest exact form of a double needs at most 24 characters, so the buffer suffices; no
    // terminator is written, hence the end pointer.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
  }
  return std::nullopt;
}

std::string getString(const Json& object, std::string_view key, const std::string& fallback) {
  const Json* m = member(object, key);
  return m && m->is_string() ? m->get<std::string>() : fallback;
}

// Unlike getString, a member holding 12 gives "12" here rather than the fallback.
std::string getText(const Json& object, std::string_view key, const std::string& fallback) {
  const Json* m = member(object, key);
  auto t = m ? asText(*m) : std::nullopt;
  return t ? *t : fallback;
}

double getNumber(const Json& object, std::string_view key, double fallback) {
  const Json* m = member(object, key);
  auto n = m ? asNumber(*m) : std::nullopt;
  return n ? *n : fallback;
}

std::int64_t getInt(const Json& object, std::string_view key, std::int64_t fallback) {
  const Json* m = member(object, key);
  auto n = m ? asInt(*m) : std::nullopt;
  return n ? *n : fallback;
}

bool getBool(const Json& object, std::string_view key, bool fallback) {
  const Json* m = member(object, key);
  return m && m->is_boolean() ? m->get<bool>() : fallback;
}

const Json* getArray(const Json& object, std::string_view key) {
  const Json* m = member(object, key);
  return m && m->is_array() ? m : nullptr;
}

const Json* getObject(const Json& object, std::string_view key) {
  const Json* m = member(object, key);
  return m && m->is_object() ? m : nullptr;
}

}  // namespace engine::json
