#include "unitTypes/records/builders/Placement.hpp"

#include "demo/ExerciseAssets.hpp"
#include "exercises/ExerciseBase.hpp"

namespace ebook {
namespace {
double num(const nlohmann::json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
}
bool exists(const nlohmann::json& settings, const char* key) {
  return settings.contains(key) && settings[key].is_object() && settings[key].value("exists", false);
}
}  // namespace

void Placement::applyPosition(ExerciseBase& e, const nlohmann::json& s) {
  e.setX(num(s, "x"));
  e.setY(num(s, "y"));
}

void Placement::applyRubrik(ExerciseBase& e, const nlohmann::json& s) {
  const nlohmann::json r = s.contains("rubrik") ? s["rubrik"] : nlohmann::json::object();
  e.setRubrikExists(exists(s, "rubrik"));
  e.setRubrikX(num(r, "x"));
  e.setRubrikY(num(r, "y"));
  e.setRubrikPercent(num(r, "percent"));
}

void Placement::applyBackground(ExerciseBase& e, const nlohmann::json& s) {
  const nlohmann::json b = s.contains("background") ? s["background"] : nlohmann::json::object();
  e.setBackgroundExists(exists(s, "background"));
  e.setBackgroundX(num(b, "x"));
  e.setBackgroundY(num(b, "y"));
  e.setBackgroundPercent(num(b, "percent"));
}

void Placement::apply(ExerciseBase& e, const nlohmann::json& s) {
  applyPosition(e, s);
  applyRubrik(e, s);
  applyBackground(e, s);
}

void Placement::declare(const nlohmann::json& s, const std::string& prefix, const std::string& folder, AssetDeclarations& out) {
  if (exists(s, "rubrik")) demo::declareRubrik(out, folder, prefix);
  if (exists(s, "background")) demo::declareBackground(out, folder, prefix);
}

}  // namespace ebook
