/*
 * Turns a timed-text document into captions sorted by begin time and answers which one is due at a
 * given millisecond. Captions::parse takes the rates from the root, then Reader walks the body and
 * its divs, adding up their begin times, and gathers paragraphs whose end may still be open. After
 * a stable sort, open ends are closed from the captions that follow, and a running maximum of the
 * ends is stored beside the list. Captions::at depends on that order and on both vectors growing
 * together.
 */
#include "engine/video/Captions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Trace.hpp"
#include "engine/io/WholeFile.hpp"
#include "engine/io/Xml.hpp"

namespace engine {

namespace {

// The end of a caption that nothing closes, and the ceiling at which Reader::add stops instead of
// overflowing.
constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();
// Beyond this many seconds a time is taken as garbage rather than rounded.
constexpr double kMaxSeconds = 1e12;

std::string_view trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Digits with at most one decimal point, at least one digit; no sign, no exponent.
std::optional<double> unsignedDecimal(std::string_view s) {
  bool digit = false, point = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone "." passes the loop, so it is turned away here, together with empty text.
  if (!digit) return std::nullopt;
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  // The end pointer must reach the end of the text, so a number read only in part counts as
  // malformed; a value out of range for a double fails through the error code.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Stricter than unsignedDecimal by the point alone: "12." is refused here though it is a valid
// decimal there. The result stays a double, so a long run of digits cannot overflow an integer
// before toMs checks the range.
std::optional<double> wholeNumber(std::string_view s) {
  if (s.find('.') != std::string_view::npos) return std::nullopt;
  return unsignedDecimal(s);
}

std::optional<std::int64_t> toMs(double seconds) {
  // The test is written as a negated range so that NaN fails it too. The upper bound keeps the
  // product below at 1e15 or less, which fits 64 bits.
  if (!(seconds >= 0 && seconds <= kMaxSeconds)) return std::nullopt;
  return static_cast<std::int64_t>(std::llround(seconds * 1000));
}

// Gives none for a missing, malformed or zero rate, and parse then keeps its default. Frame and
// tick times are divided by these rates, so a zero must not get through.
std::optional<double> positiveRate(const pugi::xml_node& root, std::string_view name) {
  pugi::xml_attribute a = xml::attribute(root, name);
  if (!a) return std::nullopt;
  auto v = unsignedDecimal(trim(a.value()));
  if (!v || *v <= 0) return std::nullopt;
  return v;
}

// The text of a paragraph as lines: <br/> starts a new line, other elements (spans)
// give their text in place, metadata gives none.
void collectLines(const pugi::xml_node& node, std::vector<std::string>& lines) {
  for (auto c : node.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      // Needs at least one entry in lines, which paragraphText provides. Text from neighbouring
      // spans is joined here before blanks are collapsed, so a blank on each side of a span's edge
      // still ends up as one.
      lines.back() += c.value();
    } else if (c.type() == pugi::node_element) {
      std::string_view name = xml::localName(c.name());
      if (name == "br") {
        lines.emplace_back();
      } else if (name != "metadata") {
        collectLines(c, lines);
      }
    }
  }
}

// Source text "Hello ", a break, then "  big   world" gives "Hello\nbig world". Empty lines are
// kept, so two breaks in a row leave an empty line between the texts.
std::string paragraphText(const pugi::xml_node& p) {
  std::vector<std::string> lines(1);
  collectLines(p, lines);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    // Runs of blanks and line ends in the source become one blank; a line's ends are trimmed.
    std::string_view line = trim(lines[i]);
    bool blank = false;
    for (char c : line) {
      bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
      if (isBlank) {
        if (!blank) out += ' ';
      } else {
        out += c;
      }
      blank = isBlank;
    }
  }
  return out;
}

struct Pending {
  std::int64_t begin;
  // Empty while the paragraph has neither end nor dur; parse then works it out from the captions
  // that begin later.
  std::optional<std::int64_t> end;
  std::string text;
};

class Reader {
 public:
  Reader(const Captions::TimeBase& base, const std::string& what) : _base(base), _what(what) {}

  std::vector<Pending> found;

  // Paragraphs inside the element (a body or div), whose times count from `offset`.
  void walk(const pugi::xml_node& element, std::int64_t offset, int depth) {
    // Bounds the recursion through nested divs, so a deeply nested document cannot exhaust the
    // stack. Paragraphs below this depth are left out without a trace line.
    if (depth > 64) return;
    for (auto c : element.children()) {
      if (c.type() != pugi::node_element) continue;
      std::string_view name = xml::localName(c.name());
      if (name == "p") {
        paragraph(c, offset);
      } else if (name == "div") {
        std::optional<std::int64_t> begin = time(c, "begin");
        // Without a readable begin the times inside the div have no known origin, so the whole div
        // is skipped.
        if (!begin) continue;
        walk(c, add(offset, *begin), depth + 1);
      }
    }
  }

  // A missing attribute counts as 0, and none means present but unreadable. A caller that must
  // tell a missing end from an end of 0 has to test for the attribute first, as paragraph does.
  std::optional<std::int64_t> time(const pugi::xml_node& el, std::string_view attr) {
    pugi::xml_attribute a = xml::attribute(el, attr);
    if (!a) return 0;
    auto t = Captions::parseTime(a.value(), _base);
    if (!t) trace("Captions, ", _what, ": cannot read ", attr, " \"", a.value(), "\"");
    return t;
  }

  // Expects b not to be negative, or the subtraction could overflow; parseTime yields no negative
  // times.
  static std::int64_t add(std::int64_t a, std::int64_t b) { return a > kForever - b ? kForever : a + b; }

 private:
  void paragraph(const pugi::xml_node& p, std::int64_t offset) {
    auto begin = time(p, "begin");
    if (!begin) return;
    Pending item{add(offset, *begin), std::nullopt, paragraphText(p)};
    // An end counts from the enclosing offset, a dur from the paragraph's own begin, and end wins
    // when both are given. With offset 10000 and begin "2s", end "5s" gives 12000 to 15000, while
    // dur "5s" gives 12000 to 17000.
    if (xml::attribute(p, "end")) {
      auto end = time(p, "end");
      if (!end) return;
      item.end = add(offset, *end);
    } else if (xml::attribute(p, "dur")) {
      auto dur = time(p, "dur");
      if (!dur) return;
      item.end = add(item.begin, *dur);
    }
    // A paragraph without text is kept as well, since its begin can still close an open-ended one
    // before it.
    found.push_back(std::move(item));
  }

  Captions::TimeBase _base;
  // Held by reference, so the string must outlive the reader.
  const std::string& _what;
};

}  // namespace

std::optional<std::int64_t> Captions::parseTime(std::string_view text, const TimeBase& base) {
  std::string_view s = trim(text);
  if (s.empty()) return std::nullopt;
  if (s.find(':') != std::string_view::npos) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
      std::size_t c = s.find(':', from);
      parts.push_back(s.substr(from, c == std::string_view::npos ? std::string_view::npos : c - from));
      if (c == std::string_view::npos) break;
      from = c + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    // Index of the seconds field: "mm:ss" has it at 1, "hh:mm:ss" and "hh:mm:ss:ff" at 2. The
    // fields before it are whole hours and minutes.
    std::size_t secondsAt = parts.size() == 2 ? 1 : 2;
    double total = 0;
    for (std::size_t i = 0; i < secondsAt; ++i) {
      auto v = wholeNumber(parts[i]);
      if (!v) return std::nullopt;
      // For "01:02:03.5" the total goes from 1 to 62 minutes, becomes 3720 seconds after the loop,
      // and ends as 3723.5 seconds, or 3723500 ms.
      total = total * 60 + *v;
    }
    total *= 60;
    if (parts.size() == 4) {
      auto sec = wholeNumber(parts[2]);
      if (!sec) return std::nullopt;
      // Frames, with sub-frames after a point.
      std::string_view frames = parts[3];
      std::size_t dot = frames.find('.');
      auto f = wholeNumber(frames.substr(0, dot));
      // Starts at 0 so that frames without a point pass the check below; a point with nothing
      // after it yields none and fails.
      std::optional<double> sub = 0.0;
      if (dot != std::string_view::npos) sub = wholeNumber(frames.substr(dot + 1));
      if (!f || !sub) return std::nullopt;
      // At 30 frames a second "00:00:02:15" is 2 + 15/30 = 2.5 seconds. With a subFrameRate of 2,
      // "00:00:02:15.1" adds another 1/60.
      total += *sec + *f / base.frameRate + *sub / (base.frameRate * base.subFrameRate);
    } else {
      auto sec = unsignedDecimal(parts[secondsAt]);
      if (!sec) return std::nullopt;
      total += *sec;
    }
    return toMs(total);
  }
  // An offset: a number and its unit.
  std::size_t unitAt = s.size();
  while (unitAt > 0 && std::isalpha(static_cast<unsigned char>(s[unitAt - 1]))) --unitAt;
  // Units are matched in lower case only, and a blank between number and unit makes the number
  // malformed.
  std::string_view unit = s.substr(unitAt);
  auto v = unsignedDecimal(s.substr(0, unitAt));
  if (!v) return std::nullopt;
  double seconds;
  if (unit.empty() || unit == "s") {
    seconds = *v;
  } else if (unit == "ms") {
    seconds = *v / 1000;
  } else if (unit == "m") {
    seconds = *v * 60;
  } else if (unit == "h") {
    seconds = *v * 3600;
  } else if (unit == "f") {
    seconds = *v / base.frameRate;
  } else if (unit == "t") {
    seconds = *v / base.tickRate;
  } else {
    return std::nullopt;
  }
  return toMs(seconds);
}

std::optional<Captions> Captions::parse(std::string_view text, const std::string& what) {
  // Blank-only text is kept: it is the blank between two spans.
  xml::Document doc = xml::parse(text, what, pugi::parse_default | pugi::parse_ws_pcdata);
  if (!doc) return std::nullopt;
  pugi::xml_node root = doc->document_element();
  if (xml::localName(root.name()) != "tt") {
    trace("Captions, ", what, ": not a timed-text document");
    return std::nullopt;
  }
  TimeBase base;
  auto frameRate = positiveRate(root, "frameRate");
  if (frameRate) base.frameRate = *frameRate;
  if (auto sub = positiveRate(root, "subFrameRate")) base.subFrameRate = *sub;
  if (auto tick = positiveRate(root, "tickRate")) {
    base.tickRate = *tick;
  } else if (frameRate) {
    // Without a tickRate, ticks follow the frame rate if the document gives one: 25 frames with 2
    // sub-frames make 50 ticks a second. Otherwise the default of TimeBase stays.
    base.tickRate = base.frameRate * base.subFrameRate;
  }

  Reader reader(base, what);
  if (pugi::xml_node body = xml::child(root, "body")) {
    // An unreadable begin on the body leaves the list empty, but the result is still a Captions
    // object, not none.
    if (auto begin = reader.time(body, "begin")) reader.walk(body, *begin, 0);
  }
  std::vector<Pending>& found = reader.found;
  // Both the search for the next begin below and the binary search in at() need this order.
  std::stable_sort(found.begin(), found.end(), [](const Pending& a, const Pending& b) { return a.begin < b.begin; });

  Captions out;
  for (std::size_t i = 0; i < found.size(); ++i) {
    Pending& p = found[i];
    std::int64_t end = kForever;
    if (p.end) {
      end = *p.end;
    } else {
      for (std::size_t j = i + 1; j < found.size(); ++j) {
        // Only a strictly later begin closes a caption. Two open paragraphs that both begin at
        // 1000, followed by one at 4000, both last until 4000 instead of getting no length at all.
        if (found[j].begin > p.begin) {
          end = found[j].begin;
          break;
        }
      }
    }
    if (end <= p.begin) continue;  // never on screen
    out._captions.push_back({p.begin, end, std::move(p.text)});
    std::int64_t before = out._maxEndSoFar.empty() ? std::numeric_limits<std::int64_t>::min() : out._maxEndSoFar.back();
    // Pushed once for each caption kept, so index i means the same in both vectors. Ends of 9000,
    // 3000 and 12000 are stored as 9000, 9000 and 12000.
    out._maxEndSoFar.push_back(std::max(before, end));
  }
  if (out._captions.empty()) trace("Captions, ", what, ": no caption line that shows; the video runs without captions");
  return out;
}

std::optional<Captions> Captions::load(const std::string& path) {
  std::string text;
  if (!io::readWholeFile(path, text)) return std::nullopt;
  return parse(text, path);
}

// The pointer refers into _captions, so it must not be used after this object is gone.
const Caption* Captions::at(std::int64_t ms) const {
  // The last caption begun by then, walking back while an earlier one may still show.
  auto it = std::upper_bound(_captions.begin(), _captions.end(), ms,
                             [](std::int64_t t, const Caption& c) { return t < c.beginMs; });
  for (std::size_t i = static_cast<std::size_t>(it - _captions.begin()); i-- > 0;) {
    // No caption up to i lasts beyond ms, so the walk can stop. With spans 0 to 9000 and 2000 to
    // 3000, time 5000 passes over the second and finds the first, while 9500 stops at once.
    if (_maxEndSoFar[i] <= ms) break;
    if (_captions[i].endMs > ms) return &_captions[i];
  }
  return nullptr;
}

std::string Captions::textAt(std::int64_t ms) const {
  const Caption* c = at(ms);
  return c ? c->text : std::string();
}

}  // namespace engine
