/*
 * Turns the shared JSON placement records into setter calls on an exercise. Each record's keys are
 * checked before its values are read, and bad input is thrown as an exception, which KindBuilder
 * catches and reports against the item.
 */
#include "unitTypes/records/builders/Placement.hpp"

#include <stdexcept>

#include "exercises/ExerciseBase.hpp"
#include "utilities/Tools.hpp"

namespace ebook {
namespace {
// A missing key counts as 0; a key that is present but holds no number, null included, throws.
double num(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return 0.0;
  return j[key].get<double>();
}
void checkKeys(const nlohmann::json& j, std::initializer_list<const char*> keys, const char* what) {
  if (!j.is_object()) throw std::invalid_argument(std::string(what) + " must be an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) throw std::invalid_argument(std::string(what) + ": unknown key " + it.key());
  }
}
}  // namespace

// The key check runs before the first setter, so a misspelled key such as "percnt" leaves the
// exercise untouched.
void Placement::applyRubrikRecord(ExerciseBase& e, const nlohmann::json& r) {
  checkKeys(r, {"exists", "x", "y", "percent"}, "rubrik");
  e.setRubrikExists(r.value("exists", false));
  e.setRubrikX(num(r, "x"));
  e.setRubrikY(num(r, "y"));
  e.setRubrikPercent(num(r, "percent"));
}

void Placement::applyBackgroundRecord(ExerciseBase& e, const nlohmann::json& b) {
  checkKeys(b, {"exists", "x", "y", "percent"}, "background");
  e.setBackgroundExists(b.value("exists", false));
  e.setBackgroundX(num(b, "x"));
  e.setBackgroundY(num(b, "y"));
  e.setBackgroundPercent(num(b, "percent"));
}

void Placement::addCustomTexts(ExerciseBase& e, const nlohmann::json& texts) {
  if (!texts.is_array()) throw std::invalid_argument("customTexts must be a list");
  // Entries are added one by one: if the third is bad, the first two stay and the rest are
  // skipped. "text" is the one required key.
  for (const auto& t : texts) {
    checkKeys(t, {"text", "x", "y", "width", "height", "font", "size", "color", "bold", "hAlign", "vAlign"},
              "customTexts");
    Tools::addCustomText(e, t.at("text").get<std::string>(), num(t, "x"), num(t, "y"), num(t, "width"),
                         num(t, "height"), t.value("font", std::string("Arial")), t.value("size", 14.0),
                         t.value("color", std::uint32_t{0}), t.value("bold", false), t.value("hAlign", std::string("center")),
                         t.value("vAlign", std::string("center")));
  }
}

}  // namespace ebook
