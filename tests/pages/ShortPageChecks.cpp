/*
 * Turns an item record's JSON settings into page coordinates, so that tests can compare what a
 * page prints with what it lays on top. blanksOf and boldWordsOf measure the text in front of each
 * run to place it as a Span, boxesOf lists rectangles, and expectOver matches the two. Failures go
 * through non-fatal gtest expectations labelled with the caller's `where`, so one run can report
 * several.
 */
#include "ShortPageChecks.hpp"

#include <gtest/gtest.h>

#include "exercises/WriteTextField.hpp"
#include "unitTypes/records/TextMetrics.hpp"

namespace page_testing {
namespace {
// Returns a reference into the item, or to one shared empty array when it has no texts, so the
// loops over it do nothing. The item must outlive the reference.
const nlohmann::json& textsOf(const ebook::ItemRecord& item) {
  static const nlohmann::json none = nlohmann::json::array();
  if (!item.settings.is_object() || !item.settings.contains("customTexts")) return none;
  return item.settings["customTexts"];
}
std::string fontOf(const nlohmann::json& t) { return t.value("font", std::string("Arial")); }
}  // namespace

std::vector<Span> blanksOf(const ebook::ItemRecord& item) {
  std::vector<Span> out;
  for (const auto& t : textsOf(item)) {
    const std::string html = t["text"];
    const double x = t["x"], y = t["y"], size = t.value("size", 14.0);
    // In "a __ b ___" the first run spans 2 to 4; the search resumes at 4 and finds 7 to 10, where
    // the text ends and html.size() closes the run.
    for (std::size_t at = html.find('_'); at != std::string::npos; at = html.find('_', at)) {
      std::size_t end = html.find_first_not_of('_', at);
      if (end == std::string::npos) end = html.size();
      const double left = x + ebook::tables::textWidth(html.substr(0, at), fontOf(t), size);
      out.push_back({left, left + ebook::tables::textWidth(html.substr(at, end - at), fontOf(t), size), y, ""});
      at = end;
    }
  }
  return out;
}

std::vector<Span> boldWordsOf(const ebook::ItemRecord& item) {
  std::vector<Span> out;
  for (const auto& t : textsOf(item)) {
    const std::string html = t["text"];
    const double x = t["x"], y = t["y"], size = t.value("size", 14.0);
    for (std::size_t at = html.find("<b>"); at != std::string::npos; at = html.find("<b>", at + 3)) {
      std::size_t end = html.find("</b>", at);
      if (end == std::string::npos) break;
      // For "I <b>am</b>", at is 2 and end is 7, so the word is the 2 characters from 5.
      const std::string word = html.substr(at + 3, end - at - 3);
      const double left = x + ebook::tables::textWidth(html.substr(0, at), fontOf(t), size);
      out.push_back({left, left + ebook::tables::textWidth(word, fontOf(t), size), y, word});
    }
  }
  return out;
}

void expectTextsInsidePage(const ebook::ItemRecord& item, const std::string& where) {
  for (const auto& t : textsOf(item)) {
    const double right = t["x"].get<double>() + ebook::tables::textWidth(t["text"], fontOf(t), t.value("size", 14.0));
    EXPECT_LE(right, 1014) << where << ": \"" << t["text"].get<std::string>() << "\" runs off the page";
  }
}

void expectOver(const std::vector<std::vector<double>>& boxes, const std::vector<Span>& spans, const std::string& where,
                double dy) {
  // Each box needs one matching span, and several boxes may share it. An empty box list checks
  // nothing.
  for (const auto& b : boxes) {
    const double left = b[0], right = b[0] + b[2], middle = b[1] + b[3] / 2;
    bool found = false;
    for (const auto& s : spans) {
      // Negative when the two lie apart. The narrower one sets the threshold: a box 100 wide over
      // a blank 50 wide needs an overlap of 30.
      const double overlap = std::min(right, s.right) - std::max(left, s.left);
      // A box over its blank: most of it over the run, and on the run's line (a text
      // box's words sit in the upper part of its 29 points).
      if (overlap >= 0.6 * std::min(b[2], s.right - s.left) && std::abs(middle - (s.y + 14)) <= dy) found = true;
    }
    EXPECT_TRUE(found) << where << ": nothing printed under the box at (" << b[0] << ", " << b[1] << ") " << b[2]
                       << " wide";
  }
}

std::vector<std::vector<double>> boxesOf(const ebook::ItemRecord& write) {
  std::vector<std::vector<double>> out;
  if (!write.settings.contains("addSentence")) return out;
  for (const auto& s : write.settings["addSentence"])
    for (const auto& b : s["texts"]) out.push_back({b["x"], b["y"], b["width"], b["height"]});
  return out;
}

void type(ebook::WriteTextField& input, const std::string& text) {
  input.setFocus();
  input.insertText(text);
}

}  // namespace page_testing
