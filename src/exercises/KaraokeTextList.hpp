#pragma once
// The lines of a karaoke text: one text field per line, made when the page adds it,
// with its own colour and its windows of the page audio. A window [from, to] holds a
// position p when from < p < to, both strict. Lighting a line changes its colour only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

// One line as the page gives it.
struct KaraokeTextSpec {
  std::string text;
  double x = 0, y = 0, width = 0, height = 0;
  std::string font = "Arial";
  double fontSize = 14;
  std::uint32_t color = 0;
  bool bold = false;
  std::string hAlign = "center";
  std::string vAlign = "center";
};

using KaraokeWindow = std::array<double, 2>;
using KaraokeWindows = std::vector<KaraokeWindow>;

class KaraokeTextList {
 public:
  static constexpr std::uint32_t DEFAULT_HIGHLIGHT = 0x0000FF;

  static bool contains(const KaraokeWindow& window, double position) {
    return window[0] < position && position < window[1];
  }
  static bool anyContains(const KaraokeWindows& windows, double position);

  // Appends a line and makes its field: the box, the text shrunk until it fits, font,
  // size, colour, weight and alignments, at x, y. HTML text when asked.
  engine::TextFieldPtr add(const KaraokeTextSpec& spec, bool html = false);
  // Entry i is the windows of line i; entries beyond the lines are left unused.
  void setTimes(std::vector<KaraokeWindows> windows) { _times = std::move(windows); }

  std::size_t size() const { return _lines.size(); }
  bool empty() const { return _lines.empty(); }
  const engine::TextFieldPtr& field(std::size_t i) const { return _lines[i].field; }
  const KaraokeTextSpec& spec(std::size_t i) const { return _lines[i].spec; }
  const std::vector<KaraokeWindows>& times() const { return _times; }
  std::vector<engine::TextFieldPtr> fields() const;

  std::uint32_t highlight() const { return _highlight; }
  void setHighlight(std::uint32_t rgb) { _highlight = rgb; }

  // Colours: a line's own, or the highlight.
  void restore(std::size_t i);
  void restoreAll();
  void light(std::size_t i);
  bool isLit(std::size_t i) const;
  // Every line its own colour, then every line with a window holding the position lit.
  void follow(double position);
  // The latest end of any window (0 without any).
  double latestEnd() const;

  // Traces "<who>, <n> window lists for <m> texts: the extra ones are skipped." once a
  // build when the page gave more window lists than lines.
  void traceExtraWindows(const std::string& who) const;

  // Takes every field off the screen and disposes it; the specs stay.
  void release();

 private:
  struct Line {
    KaraokeTextSpec spec;
    engine::TextFieldPtr field;
    bool lit = false;
  };
  std::vector<Line> _lines;
  std::vector<KaraokeWindows> _times;
  std::uint32_t _highlight = DEFAULT_HIGHLIGHT;
};

}  // namespace ebook
