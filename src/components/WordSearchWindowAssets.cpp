/*
 * Draws the window's pictures in code and collects them by name in one atlas, made at the first
 * call of atlas(). The fixed pieces come first; the group buttons and lesson pop-ups follow from
 * the lessons document, the word list and the unit titles. Names and measurements are a contract
 * with WordSearchWindow, which fetches textures by name and lays touch areas over what is painted
 * here.
 */
#include "components/WordSearchWindowAssets.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "components/EmbeddedDocuments.hpp"
#include "components/WordSearchData.hpp"
#include "engine/io/Json.hpp"
#include "screens/parameters/BookContainerParams.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr std::uint32_t kBlue = 0x018CC5;
constexpr std::uint32_t kDark = 0x0460A0;
constexpr std::uint32_t kPale = 0xE3F2FB;

// Paints one tab face. The two states differ in colour only, so a tab keeps its outline and its
// label's place when pressed.
void tab(ArtPainter& p, int w, int h, const char* label, bool pressed) {
  p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 12, pressed ? kBlue : kPale);
  p.strokeRoundRect({1.5, 1.5, w - 3.0, h - 3.0}, 12, 2, pressed ? kDark : 0x9CCBE6);
  p.text(label, {8, 3, w - 16.0, h - 6.0}, "Verdana", 18, pressed ? 0xFFFFFF : kDark, true);
}

void groupButton(ArtPainter& p, int w, int h, const std::string& label, bool pressed) {
  p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 9, pressed ? 0xFF8A1F : 0xFFF1E0);
  p.strokeRoundRect({1.5, 1.5, w - 3.0, h - 3.0}, 9, 2, pressed ? 0xD9600A : 0xF2B27A);
  // Labels longer than two characters get the smaller type: "Hello" is set at 14, while "7" or
  // "12" is set at 20.
  p.text(label, {4, 2, w - 8.0, h - 4.0}, "Verdana", label.size() > 2 ? 14 : 20, pressed ? 0xFFFFFF : 0xB84E00, true);
}

// One entry of the lessons document. Each link pairs a lesson's key with the area of its box, and
// the order of the links gives the lessons their numbers.
struct Group {
  int id = 0;
  std::vector<std::pair<std::string, engine::Rect>> links;
};

// Reads the groups from params.buttons. If that array is absent the result is empty and the atlas
// simply gets no group pictures; an entry without links still yields a group.
std::vector<Group> lessonGroups() {
  namespace json = engine::json;
  std::vector<Group> out;
  nlohmann::json doc = Tools::getObjectFromJSON(std::string(EmbeddedDocuments::get(EmbeddedDocuments::LESSONS)));
  const json::Json* buttons = json::path(doc, {"params", "buttons"});
  if (!buttons || !buttons->is_array()) return out;
  for (const auto& b : *buttons) {
    Group g;
    g.id = static_cast<int>(json::getInt(b, "id"));
    if (const json::Json* links = json::getArray(b, "links"))
      for (const auto& l : *links)
        g.links.push_back({json::getText(l, "name"), engine::Rect(json::getNumber(l, "x"), json::getNumber(l, "y"),
                                                                  json::getNumber(l, "width"), json::getNumber(l, "height"))});
    out.push_back(std::move(g));
  }
  return out;
}

// The first words of every lesson, in their order within it: what a lesson box lists.
std::map<std::string, std::vector<std::string>> lessonWords() {
  std::map<std::string, std::vector<WordSearchItemPtr>> byKey;
  // Items are grouped by unit(), the same key that the links of a group carry as their name.
  for (auto& r : WordSearchData::parse(WordSearchData::WordlistJSON())) byKey[r->unit()].push_back(r);
  std::map<std::string, std::vector<std::string>> out;
  for (auto& [key, list] : byKey) {
    // Stable, so words with the same number keep their order from the word list.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->num() < b->num(); });
    for (const auto& r : list) out[key].push_back(r->word());
  }
  return out;
}
}  // namespace

// The atlas is a local static: the first call does all the work below and later calls return the
// same object.
EmbeddedAtlas& WordSearchWindowAssets::atlas() {
  static EmbeddedAtlas a = [] {
    EmbeddedAtlas atlas;
    atlas.add("background", 1024, 582, [](ArtPainter& p, int w, int h) {
      p.fillRect({0, 0, double(w), double(h)}, 0xFFFFFF);
      p.strokeRoundRect({4, 4, w - 8.0, h - 8.0}, 18, 4, 0x9CCBE6);
      // The frames stand 6 outside the list and the view on each side, hence the 12 added to width
      // and height. They use the window's own constants, so moving either area moves its frame.
      p.fillRoundRect({LIST_X - 6, LIST_Y - 6, LIST_WIDTH + 12, LIST_HEIGHT + 12}, 10, 0xF4F8FB);
      p.strokeRoundRect({LIST_X - 6, LIST_Y - 6, LIST_WIDTH + 12, LIST_HEIGHT + 12}, 10, 2, 0xC9D6E3);
      p.fillRoundRect({VIEW_X - 6, VIEW_Y - 6, VIEW_WIDTH + 12, VIEW_HEIGHT + 12}, 12, 0xF4F8FB);
      p.strokeRoundRect({VIEW_X - 6, VIEW_Y - 6, VIEW_WIDTH + 12, VIEW_HEIGHT + 12}, 12, 2, 0xC9D6E3);
    });
    const int rw = static_cast<int>(RULE_WIDTH), rh = static_cast<int>(RULE_HEIGHT);
    atlas.add("filter_line", rw, rh, [](ArtPainter& p, int w, int h) { p.fillRect({0, 0, double(w), double(h)}, 0x9CCBE6); });
    atlas.add("lesson_line", rw, rh, [](ArtPainter& p, int w, int h) { p.fillRect({0, 0, double(w), double(h)}, 0xF2B27A); });
    // Has no painter. The window stretches it to serve as the empty picture view and as the touch
    // areas over the letters.
    atlas.add("transparent", 4, 4, nullptr);
    const int ss = static_cast<int>(SOUND_SIZE), es = static_cast<int>(EXIT_SIZE);
    atlas.add("audio", ss, ss, [](ArtPainter& p, int w, int h) {
      p.fillCircle(w / 2.0, h / 2.0, w / 2.0 - 1, kBlue);
      p.speakerIcon({0, 0, double(w), double(h)}, 0xFFFFFF);
    });
    atlas.add("exit", es, es, [](ArtPainter& p, int w, int h) {
      p.fillCircle(w / 2.0, h / 2.0, w / 2.0 - 1, 0xE30013);
      p.strokeCircle(w / 2.0, h / 2.0, w / 2.0 - 2.5, 3, 0xFFFFFF);
      p.crossIcon({0, 0, double(w), double(h)}, 4, 0xFFFFFF);
    });
    // The keys must equal those in the window's kTabKeys, since both sides build the texture names
    // from them.
    const std::pair<const char*, const char*> tabs[] = {
        {"all", "All words"}, {"lesson", "By lesson"}, {"letter", "By letter"}, {"search", "Search"}};
    const int tw = static_cast<int>(TAB_WIDTH), th = static_cast<int>(TAB_HEIGHT);
    for (const auto& [key, label] : tabs) {
      // The painters capture this string by value, so they do not depend on the loop's variables
      // when they are called.
      std::string text = label;
      atlas.add(std::string("filter_") + key + "_active", tw, th,
                [text](ArtPainter& p, int w, int h) { tab(p, w, h, text.c_str(), false); });
      atlas.add(std::string("filter_") + key + "_pressed", tw, th,
                [text](ArtPainter& p, int w, int h) { tab(p, w, h, text.c_str(), true); });
    }
    // One cell of LETTER_WIDTH for each of the 26 letters, x included, so that cell i lies exactly
    // under the window's button for that letter.
    atlas.add("letters", static_cast<int>(26 * LETTER_WIDTH), static_cast<int>(LETTERS_HEIGHT), [](ArtPainter& p, int, int h) {
      for (int i = 0; i < 26; ++i) {
        const double x = i * LETTER_WIDTH;
        const bool x_ = i == 'x' - 'a';  // the letter x lists nothing: it is shown paler
        p.fillRoundRect({x + 2, 2, LETTER_WIDTH - 4, h - 4.0}, 7, x_ ? 0xF1F3F5 : kPale);
        p.text(std::string(1, static_cast<char>('a' + i)), {x + 2, 2, LETTER_WIDTH - 4, h - 4.0}, "Arial", 22,
               x_ ? 0xB5BCC4 : kDark, true);
      }
    });
    atlas.add("search_bg", static_cast<int>(SEARCH_WIDTH), static_cast<int>(SEARCH_HEIGHT), [](ArtPainter& p, int w, int h) {
      p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 10, 0xFFFFFF);
      p.strokeRoundRect({1.5, 1.5, w - 3.0, h - 3.0}, 10, 2.5, 0x9CCBE6);
      // A magnifying glass at the right end.
      const double cx = w - 24, cy = h / 2.0 - 2;
      p.strokeCircle(cx, cy, 8, 3, 0x9CCBE6);
      // The handle starts on the lens's lower right and ends at w - 11, which keeps the whole
      // glass inside the border.
      p.line(cx + 6, cy + 6, cx + 13, cy + 13, 4, 0x9CCBE6);
    });

    const auto groups = lessonGroups();
    const auto words = lessonWords();
    const auto titles = BookContainerParams::getParameters(1).unitDetails;
    const int gw = static_cast<int>(GROUP_WIDTH), gh = static_cast<int>(GROUP_HEIGHT);
    for (const auto& g : groups) {
      const std::string label = g.id == 0 ? "Hello" : std::to_string(g.id);
      atlas.add(groupButtonName(g.id, false), gw, gh, [label](ArtPainter& p, int w, int h) { groupButton(p, w, h, label, false); });
      atlas.add(groupButtonName(g.id, true), gw, gh, [label](ArtPainter& p, int w, int h) { groupButton(p, w, h, label, true); });
      // Group 0 has its two button faces but no pop-up picture.
      if (g.id == 0) continue;
      // Titles count from 0 and units from 1, so unit 3 takes titles[2]. A unit past the end of
      // the titles is headed just "Unit 3".
      const std::string title = "Unit " + std::to_string(g.id) +
                                (g.id - 1 < static_cast<int>(titles.size()) ? " - " + titles[g.id - 1] : std::string());
      atlas.add(selectorName(g.id), static_cast<int>(SELECTOR_WIDTH), static_cast<int>(SELECTOR_HEIGHT),
                [g, title, words](ArtPainter& p, int w, int h) {
                  p.fillRoundRect({0, 0, double(w), double(h)}, 20, 0xFFFFFF);
                  p.strokeRoundRect({2, 2, w - 4.0, h - 4.0}, 18, 4, 0xF2B27A);
                  p.text(title, {20, 10, w - 40.0, 40}, "Verdana", 24, 0xB84E00, true);
                  int lesson = 0;
                  // The number shown is the link's position in the group, counted from 1; the key
                  // serves only to look up the words.
                  for (const auto& [key, area] : g.links) {
                    ++lesson;
                    // Link areas are measured from the same origin as the pop-up's position, so
                    // that position is taken off: an x of 300 with the pop-up at 200 is painted at
                    // 100.
                    engine::Rect box(area.x - selectorX(), area.y - selectorY(), area.width, area.height);
                    p.fillRoundRect(box, 14, 0xFFF1E0);
                    p.strokeRoundRect(box, 14, 2.5, 0xF2B27A);
                    p.text("Lesson " + std::to_string(lesson), {box.x + 8, box.y + 8, box.width - 16, 34}, "Verdana", 20,
                           0xB84E00, true);
                    std::string list;
                    // Up to three words are listed, one to a line. A lesson without words leaves
                    // its box with the heading alone.
                    auto it = words.find(key);
                    if (it != words.end())
                      for (std::size_t i = 0; i < it->second.size() && i < 3; ++i)
                        list += (i ? "\n" : "") + it->second[i];
                    // The heading ends at 8 + 34 = 42, so the words start at 48; taking 56 off the
                    // height leaves a margin of 8 at the bottom.
                    p.text(list, {box.x + 8, box.y + 48, box.width - 16, box.height - 56}, "Arial", 17, 0x444444);
                  }
                });
    }
    return atlas;
  }();
  return a;
}

}  // namespace ebook
