/*
 * Turns page tables into JSON text by building lists of finished lines, from the innermost records
 * outwards. Each level collects the lines of its children, appendElements puts the commas between
 * them, and the level itself adds only its own keys and brackets. Nothing becomes one string until
 * the very end, because a comma still has to be added to the last line of an element that may span
 * many lines.
 */
#include "unitTypes/records/TableDump.hpp"

#include "unitTypes/records/PageTables.hpp"

namespace ebook {

namespace {

using nlohmann::json;

// A negative indent keeps the value on one line; the strict handler throws on text that is not
// valid UTF-8 instead of altering it.
std::string text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::strict); }

// The key goes through json too, so it comes out quoted and escaped: the key number with the value
// 3 gives "number":3.
std::string field(const char* key, const json& value) { return text(json(key)) + ":" + text(value); }

// Appends `lines` to `out` as the elements of a JSON array: a comma after every one
// but the last.
void appendElements(std::vector<std::string>& out, std::vector<std::vector<std::string>> elements) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // The comma goes on the element's last line, so an element needs at least one line; the line
    // builders below each return one or more.
    if (i + 1 < elements.size()) elements[i].back() += ",";
    for (auto& line : elements[i]) out.push_back(std::move(line));
  }
}

std::vector<std::string> itemLines(const ItemRecord& item, const std::string& indent) {
  std::string head = indent + "{" + field("kind", item.kind) + "," + field("id", item.id) + "," +
                     field("args", item.args) + "," + field("settings", item.settings);
  // An item without content takes a single line and has no "content" key at all.
  if (item.content.empty()) return {head + "}"};
  std::vector<std::string> lines{head + ",\"content\":["};
  std::vector<std::vector<std::string>> children;
  for (const auto& child : item.content) children.push_back(itemLines(child, indent + "  "));
  appendElements(lines, std::move(children));
  lines.push_back(indent + "]}");
  return lines;
}

std::vector<std::string> objectLines(const ObjectRecord& object, const std::string& indent) {
  // Null marks a case that sets no texts, which differs from a pair of empty strings.
  json texts = nullptr;
  if (object.texts) texts = json::array({object.texts->first, object.texts->second});
  std::string head = indent + "{" + field("part", object.part) + "," + field("obj", object.obj) + "," +
                     field("texts", texts) + "," + field("videoHook", object.videoHook) + ",\"items\":[";
  if (object.items.empty()) return {head + "]}"};
  std::vector<std::string> lines{head};
  std::vector<std::vector<std::string>> items;
  for (const auto& item : object.items) items.push_back(itemLines(item, indent + "  "));
  appendElements(lines, std::move(items));
  lines.push_back(indent + "]}");
  return lines;
}

std::vector<std::string> tableLines(const PageTable& t) {
  json spare = json::array();
  for (const auto& [part, obj] : t.spareCases) spare.push_back(json::array({part, obj}));
  std::vector<std::string> lines{
      "{" + field("stem", t.stem) + "," + field("number", t.number) + "," + field("unitType", t.unitType) + "," +
          field("switchOnPart", t.switchOnPart) + ",",
      " " + field("loadingTrace", t.loadingTrace) + ",",
      " " + field("objectDefaultTrace", t.objectDefaultTrace) + ",",
      " " + field("partDefaultTrace", t.partDefaultTrace) + ",",
      " " + field("videoHookTracesFrames", t.videoHookTracesFrames) + "," + field("disableShowAll", t.disableShowAll) +
          "," + field("withWordlist", t.withWordlist) + "," + field("withBravo", t.withBravo) + ",",
      " " + field("spareCases", spare) + "," + field("silentParts", t.silentParts) + ","};
  if (t.anyObject) {
    std::vector<std::string> any = objectLines(*t.anyObject, "  ");
    lines.push_back(" \"anyObject\":");
    for (auto& line : any) lines.push_back(std::move(line));
    // objectLines leaves its last line without a comma, and another key follows here.
    lines.back() += ",";
  } else {
    lines.push_back(" \"anyObject\":null,");
  }
  if (t.objects.empty()) {
    lines.push_back(" \"objects\":[]}");
    return lines;
  }
  lines.push_back(" \"objects\":[");
  std::vector<std::vector<std::string>> objects;
  for (const auto& object : t.objects) objects.push_back(objectLines(object, "  "));
  appendElements(lines, std::move(objects));
  lines.push_back(" ]}");
  return lines;
}

}  // namespace

std::string dumpTables(const std::vector<const PageTable*>& tables) {
  std::vector<std::string> lines{"["};
  std::vector<std::vector<std::string>> each;
  // The pointers are read without a check, so none may be null.
  for (const PageTable* t : tables) each.push_back(tableLines(*t));
  appendElements(lines, std::move(each));
  lines.push_back("]");
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

std::string dumpAllTables() { return dumpTables(PageTables::all()); }

}  // namespace ebook
