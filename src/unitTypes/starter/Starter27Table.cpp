// Starter unit 27, "Alphabet": the alphabet to listen to, the letter pairs with letters
// to write, capitals joined to their small letters, the vowel chant, words to spell from
// their vowels (ant, egg, igloo, octopus, umbrella), and "a" or "an" before a word.
#include <array>
#include <cmath>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

// The letter grid: five rows of pairs, ten letters to write.
ItemRecord letterGrid() {
  enum Kind { Whole, NoSmall, NoCapital, Worked };
  struct Pair {
    char capital;
    double x;  // the first text's left
    Kind kind = Whole;
  };
  struct Row {
    double y;
    std::vector<Pair> pairs;
  };
  // A missing letter's blank lies under its box, 4 points to the box's left; the given
  // letter stands a blank away from it.
  const double blank = textWidth(" "), runWidth = textWidth(kRun);
  auto capitalBefore = [&](double boxX, char c) { return boxX - 4 - blank - textWidth(std::string(1, c)); };
  const std::vector<Row> rows{
      {102.35, {{'A', 292}, {'B', 370, Worked}, {'C', 460}, {'D', 592 - 4, NoCapital}, {'E', 700}}},
      {162.75,
       {{'F', capitalBefore(313, 'F'), NoSmall},
        {'G', capitalBefore(457, 'G'), NoSmall},
        {'H', 594 - 4, NoCapital},
        {'I', 680},
        {'J', 728},
        {'K', 778}}},
      {222.75, {{'L', 292}, {'M', capitalBefore(461, 'M'), NoSmall}, {'N', 530}, {'O', 610}, {'P', capitalBefore(744, 'P'), NoSmall}}},
      {282.75, {{'Q', capitalBefore(313, 'Q'), NoSmall}, {'R', 380}, {'S', 455}, {'T', capitalBefore(602, 'T'), NoSmall}, {'U', 720}}},
      {342.75, {{'V', 292}, {'W', capitalBefore(458, 'W'), NoSmall}, {'X', 540}, {'Y', capitalBefore(665, 'Y'), NoSmall}, {'Z', 780}}},
  };
  std::vector<json> texts;
  for (const auto& row : rows)
    for (const auto& p : row.pairs) {
      const std::string cap(1, p.capital), small(1, static_cast<char>(p.capital + 32));
      switch (p.kind) {
        case Whole: {
          // "U u", "V v" and "X x" keep a single blank.
          const bool single = p.capital == 'U' || p.capital == 'V' || p.capital == 'X';
          const std::string text = cap + " " + (single ? "" : kNbsp) + small;
          texts.push_back(word(text, p.x, row.y, textWidth(text) + 10));
          break;
        }
        case NoSmall:
          texts.push_back(word(cap, p.x, row.y, textWidth(cap) + 10));
          texts.push_back(run(kRun, p.x + textWidth(cap) + blank, row.y - 0.35, runWidth + 10));
          break;
        case NoCapital:
          texts.push_back(run(kRun, p.x, row.y - 0.35, runWidth + 10));
          texts.push_back(word(small, p.x + runWidth + blank, row.y, textWidth(small) + 10));
          break;
        case Worked: {
          const double runX = p.x + textWidth(cap) + blank;
          texts.push_back(word(cap, p.x, row.y, textWidth(cap) + 10));
          texts.push_back(run(kRun, runX, row.y - 0.35, runWidth + 10));
          texts.push_back(example(small, runX + runWidth / 2 - textWidth(small, 20, true) / 2, row.y - 2.35, 30));
          break;
        }
      }
    }
  const std::vector<std::tuple<std::string, double, double, double, double>> boxes{
      {"D", 592, 99, 541, 97},  {"f", 313, 160, 245, 156}, {"g", 457, 160, 389, 156}, {"H", 594, 160, 540, 156},
      {"m", 461, 219, 389, 215}, {"p", 744, 219, 676, 215}, {"q", 313, 279, 245, 276}, {"t", 602, 279, 530, 276},
      {"w", 458, 338, 390, 335}, {"y", 665, 338, 598, 335}};
  std::vector<json> sentences;
  int id = 1;
  for (const auto& [answer, x, y, bx, by] : boxes) {
    sentences.push_back(sentence(id, bx, by, {answerBox(1, answer, x, y)}));
    ++id;
  }
  return letterWrite(464, std::nullopt, sentences, texts, "Write the missing letters.");
}

// Four groups of capitals (starts) to join to their small letters (ends) below them.
ItemRecord lettersToJoin() {
  struct Group {
    std::vector<double> startXs;
    double startY;
    std::vector<double> endXs;
    double endY, buttonY;
  };
  auto spread = [](double from, double to, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(from + (to - from) * i / (n - 1));
    return out;
  };
  const std::vector<Group> groups{
      {{326.4, 377.45, 423.45}, 141.2, {275.55, 379.45, 434.45}, 193.45, 250.5},
      {spread(584.45, 711.45, 4), 133.2, spread(578.3, 714.3, 4), 190.45, 237.5},
      {spread(302.55, 416.45, 4), 418.2, spread(287.55, 436.3, 4), 477, 529.5},
      {spread(595.45, 720.45, 4), 426.2, spread(580.3, 704.3, 4), 469, 528.5},
  };
  const std::vector<std::vector<int>> answers{{1}, {3}, {2}, {5}, {4}, {7}, {6}, {9}, {10}, {11}, {8}, {13}, {12}, {15}, {14}};
  std::vector<std::pair<double, double>> starts, ends, buttons;
  for (const auto& g : groups) {
    for (double x : g.startXs) starts.push_back({x, g.startY});
    for (double x : g.endXs) {
      ends.push_back({x, g.endY});
      buttons.push_back({x - 20, g.buttonY});
    }
  }
  ItemRecord m = matchingOf({458, 18}, {236, 57.45}, starts, ends, buttons, answers, {},
                            "Join the capital letters and the small letters.");
  // The picture prints the capitals A to O over the starts and each end's small letter
  // under it.
  const double bgX = 236, bgY = 57.45;
  PlacedTexts letters;
  for (std::size_t i = 0; i < starts.size(); ++i)
    letters.push_back({std::string(1, static_cast<char>('A' + i)), {starts[i].first - bgX - 14, starts[i].second - bgY - 44, 28, 30}});
  for (std::size_t e = 0; e < ends.size(); ++e)
    letters.push_back({std::string(1, static_cast<char>('a' + answers[e][0] - 1)),
                       {ends[e].first - bgX - 14, ends[e].second - bgY + 12, 28, 30}});
  pictureDemo(m, "match_BG", 540, 505, "letters", letters, "blank");
  return m;
}

// Five vowels, each with a word that begins with it: the word with its first letter
// over a run, then a blank per letter to write it in full. The first is worked.
ItemRecord wordsFromVowels() {
  const std::vector<std::string> words{"ant", "egg", "igloo", "octopus", "umbrella"};
  const std::vector<double> firstLines{57.45, 157.45, 261.45, 363.45, 475.45};
  const std::vector<double> boxYs{0, 205, 307, 414, 527};
  const std::vector<double> buttonYs{0, 202, 302, 410, 525};
  std::vector<json> texts, sentences;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const double second = i == 0 ? firstLines[0] + 50 : boxYs[i] + 2.35;
    std::string blanks;
    for (std::size_t k = 0; k < w.size(); ++k) blanks += (k ? " " + kNbsp : "") + kRun;
    texts.push_back(itemNumber(static_cast<int>(i) + 1, 272, firstLines[i]));
    texts.push_back(word(w.substr(0, 1), 295, firstLines[i], 20));
    texts.push_back(run(kRun, 322.55, second - 0.35, 50.55));
    texts.push_back(example(w.substr(0, 1), 333.05, second - 2.35, 30));
    texts.push_back(word(w.substr(1), 356.4, second, 150));
    texts.push_back(run(blanks, 543.55, second - 0.35, textWidth(blanks) + 10));
    // Each letter's blank: a run and two blanks after it, about the boxes' 45 points a
    // letter, so each box stays over its run along the row.
    const double pitch = textWidth(kRun + " " + kNbsp), runWidth = textWidth(kRun);
    auto centre = [&](std::size_t k) { return 543.55 + pitch * static_cast<double>(k) + runWidth / 2; };
    if (i == 0) {
      // The worked word's letters over its blanks, each in the middle of its run.
      auto letterWidth = [&](std::size_t k) { return textWidth(w.substr(k, 1), 20, true); };
      std::string spaced = w.substr(0, 1);
      double end = centre(0) + letterWidth(0) / 2;
      for (std::size_t k = 1; k < w.size(); ++k) {
        const double want = centre(k) - letterWidth(k) / 2;
        for (long n = std::lround((want - end) / textWidth(kNbsp, 20, true)); n > 0; --n) {
          spaced += kNbsp;
          end += textWidth(kNbsp, 20, true);
        }
        spaced += w.substr(k, 1);
        end += letterWidth(k);
      }
      texts.push_back(example(spaced, centre(0) - letterWidth(0) / 2, second - 2.35, 150));
      continue;
    }
    std::vector<json> boxes;
    for (std::size_t k = 0; k < w.size(); ++k)
      boxes.push_back(answerBox(static_cast<int>(k) + 1, w.substr(k, 1), 548 + 45.0 * static_cast<double>(k), boxYs[i]));
    sentences.push_back(sentence(static_cast<int>(i), i == 4 ? 494 : 495, buttonYs[i], boxes));
  }
  ItemRecord write = letterWrite(418, std::make_pair(328.0, 51.0), sentences, texts, "Write the words.");
  PlacedTexts pictures;
  for (std::size_t i = 0; i < words.size(); ++i) pictures.push_back({words[i], {20, firstLines[i] - 51 - 6, 160, 40}});
  pictureDemo(write, "write_BG", 200, 485, "words", pictures, "blank");
  return write;
}

// The five vowels chanted four times; each round lights the four lines in turn, each
// line once, and a tap on a line's corner plays it alone.
ItemRecord vowelChant() {
  const std::string vowels = "a " + kNbsp + "e " + kNbsp + "i " + kNbsp + "o " + kNbsp + "u";
  std::vector<LitText> texts;
  std::vector<ClickArea> areas;
  for (int k = 0; k < 4; ++k) {
    const double y = 256.95 + 40.0 * k;
    texts.push_back({vowels, 551.35, y, 169.6, 39.95, kLight, 26});
    areas.push_back({551.35, y, 125, 36, {k + 1}});
  }
  // Per round the first and the last line's windows; the two lines between follow the
  // same beat.
  const std::vector<std::array<double, 4>> rounds{{10106, 13474, 24515, 27897},
                                                  {29327, 32654, 43730, 47050},
                                                  {53300, 56647, 67715, 71029},
                                                  {72527, 75855, 86868, 90200}};
  json windows = json::array({json::array(), json::array(), json::array(), json::array()});
  for (const auto& [from1, to1, from4, to4] : rounds) {
    const double beat = std::round((from4 - from1) / 3);
    windows[0].push_back({from1, to1});
    windows[1].push_back({from1 + beat, from1 + beat + 3360});
    windows[2].push_back({from1 + 2 * beat, from1 + 2 * beat + 3360});
    windows[3].push_back({from4, to4});
  }
  ItemRecord chant = audioText({108, 18}, kLight, 26, texts, windows, areas);
  pictureDemo(chant, "at_BG", 808, 540, "the vowel chant", {{"children singing", {40, 200, 360, 80}}});
  return chant;
}

// "a" or "an": each row's article (grey) and word light together.
ItemRecord articles() {
  struct Row {
    std::string article, noun;
    double areaWidth;
    std::array<double, 2> window;
  };
  const std::vector<Row> rows{{"a", "cat", 79, {7847, 8666}},
                              {"a", "dog", 90, {10803, 11634}},
                              {"an", "ant", 91, {13710, 14730}},
                              {"an", "egg", 103, {16762, 17724}}};
  std::vector<LitText> texts;
  std::vector<ClickArea> areas;
  json windows = json::array();
  PlacedTexts pictures;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const double y = 136 + 100.0 * static_cast<double>(i);
    const int first = static_cast<int>(texts.size()) + 1;
    texts.push_back({r.article, 480.95, y, 70, 45.95, kLight, 28, 0x969696});
    texts.push_back({r.noun, r.article.size() == 1 ? 511.95 : 526.95, y, 122, 45.95, kLight, 28});
    areas.push_back({480.95, 135.95 + 100.0 * static_cast<double>(i), r.areaWidth, 39, {first, first + 1}});
    windows.push_back({{r.window[0], r.window[1]}});
    windows.push_back({{r.window[0], r.window[1]}});
    // The thing stands left of its row.
    pictures.push_back({r.noun, {200, y - 20 - 12, 140, 70}});
  }
  ItemRecord a = audioText({108, 20}, kLight, 28, texts, windows, areas);
  pictureDemo(a, "at_BG", 808, 520, "a or an", pictures);
  return a;
}

}  // namespace

const PageTable& starter27Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(27);
    json s = {{"x", 0}, {"y", 0}, {"rubrik", shown(398.5, 18)}, {"background", shown(0, 151)}};
    ItemRecord display = item("DisplayExercise", hinted(audioPlayerHint()), s);
    display.demo = {{"pictures", rubrikDemo("display_", 398.5, "Listen to the alphabet.")}};
    PlacedTexts pairs;
    for (int i = 0; i < 26; ++i)
      pairs.push_back({std::string(1, static_cast<char>('A' + i)) + " " + std::string(1, static_cast<char>('a' + i)),
                       {40.0 + (i % 13) * 73, i < 13 ? 110.0 : 260.0, 64, 60}});
    pictureDemo(display, "display_BG", 1024, 431, "The alphabet", pairs);

    ItemRecord grid = letterGrid(), join = lettersToJoin(), spell = wordsFromVowels();
    p.objects = {
        starterObject(1, {display}),
        starterObject(2, {grid, scoreBox({"write"})}),
        starterObject(3, {join, scoreBox({"match"})}),
        starterObject(4, {vowelChant()}),
        starterObject(5, {spell, scoreBox({"write"})}),
        starterObject(6, {articles()}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
