#pragma once
// Captions from a W3C Timed Text document: each paragraph (<p>) of the body with its
// begin and end, and its text with <br/> as a line break and spans flattened.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Caption {
  std::int64_t beginMs = 0;
  std::int64_t endMs = 0;  // shown while beginMs <= t < endMs
  std::string text;        // lines joined by '\n', blanks collapsed
};

class Captions {
 public:
  // The rates that frame and tick times count in (the document's ttp:frameRate,
  // ttp:subFrameRate and ttp:tickRate).
  struct TimeBase {
    double frameRate = 30;
    double subFrameRate = 1;
    double tickRate = 1;
  };

  Captions() = default;

  // None and a trace line naming `what` when the text is not XML or its root is no
  // <tt>. Paragraphs whose times cannot be read are left out, with a trace line.
  static std::optional<Captions> parse(std::string_view text, const std::string& what = "captions");
  static std::optional<Captions> load(const std::string& path);

  // A time expression in milliseconds: clock times "00:00:12.471", "00:12.5" and
  // "hh:mm:ss:ff" (frames, optionally ".sub-frames"), and offsets "1.5s", "1500ms",
  // "2m", "1h", "12f", "100t"; a bare number counts as seconds. None if malformed.
  static std::optional<std::int64_t> parseTime(std::string_view text, const TimeBase& base);
  static std::optional<std::int64_t> parseTime(std::string_view text) { return parseTime(text, TimeBase{}); }

  // In order of their begin times (document order among equal ones). A paragraph
  // without end or dur lasts until the next caption begins (the last one for ever);
  // times on the body and divs shift the paragraphs inside them.
  const std::vector<Caption>& captions() const { return _captions; }
  bool empty() const { return _captions.empty(); }

  // The caption shown at that time: of those whose span holds it, the one that
  // began last; null when none does.
  const Caption* at(std::int64_t ms) const;
  std::string textAt(std::int64_t ms) const;

 private:
  std::vector<Caption> _captions;
  std::vector<std::int64_t> _maxEndSoFar;  // highest end among captions [0..i]
};

}  // namespace engine
