/*
 * Turns an item's JSON settings into plain values that a layout test can count and compare. roleOf
 * classifies a text by its characters first and its colour second, and both rolesOf and textsOf go
 * through it, so counts and lists agree. spotsOf reads the settings that belong to the item's
 * exercise kind and returns rectangles, which overlap then tests in pairs.
 */
#include "TextTableExpect.hpp"

#include <ostream>

#include "TableExpect.hpp"

namespace page_testing {
namespace {
using json = nlohmann::json;

std::string roleOf(const json& t) {
  const std::string text = t.value("text", std::string());
  // An empty text is no line: the flag starts false and the colour decides its role.
  bool underscores = !text.empty();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed, and then the comparison with 0xC2 below could not succeed without
    // the cast.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '_' || c == ' ') continue;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
      // The bytes C2 A0 are one no-break space in UTF-8; this step and the loop's own pass both.
      ++i;
      continue;
    }
    underscores = false;
  }
  if (underscores) return "line";
  // A text without a colour reads as 0 and ends as a word. Underscores were handled above, so a
  // red run of them is still a line.
  const std::uint32_t colour = t.value("color", 0u);
  if (colour == 0xE73132 || colour == 0xE73431) return "number";
  if (colour == 0x00A4B7 || colour == 0x00A4B8) return "example";
  if (colour == 0xFFFFFF) return "header";
  return "word";
}

json customTexts(const ebook::ItemRecord& item) {
  json t = setting(item, "customTexts");
  return t.is_array() ? t : json::array();
}

Spot at(const json& xy, double w, double h, std::string what, bool button = false) {
  return {xy.at(0).get<double>(), xy.at(1).get<double>(), w, h, std::move(what), button};
}
}  // namespace

std::ostream& operator<<(std::ostream& o, const TextRoles& r) {
  return o << "{numbers " << r.numbers << ", words " << r.words << ", lines " << r.lines << ", examples " << r.examples
           << ", headers " << r.headers << "}";
}

TextRoles rolesOf(const ebook::ItemRecord& item) {
  TextRoles r;
  for (const auto& t : customTexts(item)) {
    const std::string role = roleOf(t);
    if (role == "line") ++r.lines;
    else if (role == "number") ++r.numbers;
    else if (role == "example") ++r.examples;
    else if (role == "header") ++r.headers;
    else ++r.words;
  }
  return r;
}

std::vector<json> textsOf(const ebook::ItemRecord& item, const std::string& role) {
  std::vector<json> out;
  for (const auto& t : customTexts(item))
    if (roleOf(t) == role) out.push_back(t);
  return out;
}

std::vector<Spot> spotsOf(const ebook::ItemRecord& item) {
  std::vector<Spot> out;
  const json& s = item.settings;
  // A button beyond the end of the scale list counts as scale 1, so it is 40 points wide; a scale
  // of 0.5 gives 20.
  auto scaled = [](const json& list, std::size_t i) { return i < list.size() ? list[i].get<double>() : 1.0; };
  if (item.kind == "WriteExercise" && s.contains("addSentence")) {
    for (const auto& sentence : s["addSentence"]) {
      bool free = true;
      for (const auto& box : sentence["texts"]) {
        out.push_back({box["x"], box["y"], box["width"], box["height"], "box"});
        // One box with an answer is enough to make the sentence checked, and its button is then
        // added.
        free = free && box["answers"].empty();
      }
      const auto& b = sentence["button"];
      // A free sentence has no check button.
      if (!free) out.push_back({b["x"], b["y"], 40.0 * b["scale"].get<double>(), 40.0 * b["scale"].get<double>(), "button", true});
    }
  }
  if ((item.kind == "DragAndDropExercise" || item.kind == "DragAndDropCategoriesExercise") && s.contains("setHitMCsXY")) {
    for (std::size_t i = 0; i < s["setDropMCsXY"].size(); ++i)
      out.push_back(at(s["setDropMCsXY"][i], s["setDropMCsDimensions"][i][0], s["setDropMCsDimensions"][i][1], "slot"));
    for (std::size_t i = 0; i < s["setHitMCsXY"].size(); ++i) {
      out.push_back(at(s["setHitMCsXY"][i], s["setHitMCsDimensions"][i][0], s["setHitMCsDimensions"][i][1], "gap"));
      const double k = scaled(s["setHitButtonsScale"], i);
      out.push_back(at(s["setHitButtonsXY"][i], 40 * k, 40 * k, "gap button", true));
    }
  }
  if (item.kind == "MultipleChoiceExercise" && s.contains("setChoicesXY")) {
    for (std::size_t i = 0; i < s["setChoicesXY"].size(); ++i) {
      for (std::size_t c = 0; c < s["setChoicesXY"][i].size(); ++c)
        out.push_back(at(s["setChoicesXY"][i][c], s["setChoicesDimensions"][i][c][0], s["setChoicesDimensions"][i][c][1], "mark"));
      const double k = scaled(s["setCheckButtonsScale"], i);
      out.push_back(at(s["setCheckButtonsXY"][i], 40 * k, 40 * k, "sentence button", true));
    }
  }
  if (item.kind == "MatchingExercise" && s.contains("setStartsXY")) {
    // Matching points are turned into 22-point squares centred on them: a point at 100, 50 covers
    // 89 to 111 across and 39 to 61 down.
    for (const auto& p : s["setStartsXY"]) out.push_back({p[0].get<double>() - 11, p[1].get<double>() - 11, 22, 22, "start"});
    for (const auto& p : s["setEndsXY"]) out.push_back({p[0].get<double>() - 11, p[1].get<double>() - 11, 22, 22, "end"});
    for (std::size_t i = 0; i < s["setEndsCheckButtonsXY"].size(); ++i) {
      const double k = scaled(s["setEndsCheckButtonsScale"], i);
      out.push_back(at(s["setEndsCheckButtonsXY"][i], 40 * k, 40 * k, "end button", true));
    }
  }
  return out;
}

bool overlap(const Spot& a, const Spot& b) {
  // Half a point of contact is tolerated. With a 40-point box at x 0, a neighbour at 39.6 is clear
  // of it (39.6 is not below 39.5), while one at 39 overlaps if their heights meet too.
  return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
}

std::vector<std::vector<std::string>> writingAnswers(const ebook::ItemRecord& item) {
  std::vector<std::vector<std::string>> out;
  const json sentences = setting(item, "addSentence");
  if (!sentences.is_array()) return out;
  for (const auto& sentence : sentences) {
    std::vector<std::string> boxes;
    // The first accepted answer stands for the box. A free box gives an empty string instead of
    // being left out, so positions still match the boxes.
    for (const auto& box : sentence["texts"]) boxes.push_back(box["answers"].empty() ? "" : box["answers"][0].get<std::string>());
    out.push_back(boxes);
  }
  return out;
}

}  // namespace page_testing
