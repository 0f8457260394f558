// Feeds arbitrary text to the JSON reader of the parameter files and the records built
// from it. A document that parses must read as records at every level without failing,
// and its getters must give values of the kind they promise; it must survive what the
// pages do with a parsed document (copy it whole, compare, print it) at any nesting the
// reader lets through.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/io/Json.hpp"
#include "params/DisplayObjectParams.hpp"
#include "params/ImageParams.hpp"

using namespace ebook;
using engine::json::Json;

namespace {
void readAll(const Json& v, int depth) {
  if (depth > 32) return;
  DisplayObjectParams::fromObject(v);
  ImageParams::fromObject(v);
  if (auto n = engine::json::asNumber(v); n && std::isnan(*n)) std::abort();
  engine::json::asInt(v);
  engine::json::asText(v);
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      engine::json::getText(v, it.key());
      engine::json::getNumber(v, it.key());
      engine::json::getInt(v, it.key());
      engine::json::getBool(v, it.key());
      readAll(it.value(), depth + 1);
    }
  } else if (v.is_array()) {
    for (const auto& e : v) readAll(e, depth + 1);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = engine::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!doc) return 0;
  readAll(*doc, 0);
  const Json copy = *doc;
  if (copy != *doc) std::abort();
  (void)copy.dump();
  return 0;
}
