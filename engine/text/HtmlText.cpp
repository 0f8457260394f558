/*
 * Turns a small subset of HTML into lines of styled runs. HtmlText::parse() walks the text once,
 * gathers plain characters and decoded entities in a chunk, and hands the chunk to a Builder
 * before each tag or line break takes effect. The Builder keeps a stack of styles, the current
 * line and a paragraph break that waits for more content. Malformed markup is kept as text or
 * skipped; nothing is reported as an error.
 */
#include "engine/text/HtmlText.hpp"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

std::string lower(std::string s) {
  // The cast matters: tolower is undefined for negative values, which UTF-8 bytes above 0x7F are
  // where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The name is empty for declarations such as "<!DOCTYPE ...>", which parse() then skips like an
// unknown tag.
struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::map<std::string, std::string> attrs;  // names in lower case
};

// Reads a tag's inside (between "<" and ">").
Tag readTag(const std::string& inside) {
  Tag t;
  std::size_t i = 0, n = inside.size();
  while (i < n && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
  if (i < n && inside[i] == '/') {
    t.closing = true;
    ++i;
  }
  std::size_t start = i;
  while (i < n && (std::isalnum(static_cast<unsigned char>(inside[i])) || inside[i] == '_' || inside[i] == ':')) ++i;
  // The name ends at the first other character, so "br/" is read as "br".
  t.name = lower(inside.substr(start, i - start));
  while (i < n) {
    while (i < n && (std::isspace(static_cast<unsigned char>(inside[i])) || inside[i] == '/')) ++i;
    start = i;
    while (i < n && inside[i] != '=' && !std::isspace(static_cast<unsigned char>(inside[i])) && inside[i] != '/') ++i;
    std::string name = lower(inside.substr(start, i - start));
    while (i < n && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
    std::string value;
    if (i < n && inside[i] == '=') {
      ++i;
      while (i < n && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
      if (i < n && (inside[i] == '"' || inside[i] == '\'')) {
        char q = inside[i++];
        start = i;
        while (i < n && inside[i] != q) ++i;
        // A quoted value may contain blanks and "/", unlike an attribute name; without a closing
        // quote it runs to the end of the tag.
        value = inside.substr(start, i - start);
        if (i < n) ++i;
      } else {
        start = i;
        while (i < n && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
        value = inside.substr(start, i - start);
      }
    }
    // An attribute without "=" is stored with an empty value; of duplicates the last one wins.
    if (!name.empty()) t.attrs[name] = value;
    if (start == i && name.empty()) ++i;  // never stall on a stray character
  }
  return t;
}

// Decodes the entity starting at s[i] ('&'); returns false when it is none we know.
bool readEntity(const std::string& s, std::size_t i, std::string& out, std::size_t& length) {
  std::size_t semi = s.find(';', i + 1);
  // At most nine characters may stand between "&" and ";", so a lone "&" does not pair up with a
  // semicolon far along in the text.
  if (semi == std::string::npos || semi - i > 10) return false;
  std::string name = s.substr(i + 1, semi - i - 1);
  // Counts both ends: for "&amp;" the semicolon is 4 further on and the length is 5.
  length = semi - i + 1;
  static const std::map<std::string, char32_t> named = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  char32_t cp = 0;
  if (auto it = named.find(name); it != named.end()) {
    cp = it->second;
  } else if (name.size() > 1 && name[0] == '#') {
    char* end = nullptr;
    long v = (name[1] == 'x' || name[1] == 'X') ? std::strtol(name.c_str() + 2, &end, 16) : std::strtol(name.c_str() + 1, &end, 10);
    // Rejects trailing characters as in "#12z", zero (also the result for "#x" without digits) and
    // values beyond the last Unicode code point.
    if (!end || *end != '\0' || v <= 0 || v > 0x10FFFF) return false;
    cp = static_cast<char32_t>(v);
  } else {
    return false;
  }
  out.clear();
  utf8::append(out, cp);
  return true;
}

// Collects lines for parse(). The bottom of _stack is the base style and is never popped, so
// style() has a value however unbalanced the tags are.
class Builder {
 public:
  explicit Builder(const TextStyle& base) {
    _stack.push_back({"", base});
    _line.style = base;
  }

  void text(const std::string& s) {
    // parse() flushes before every tag, often with nothing gathered; an empty text must not set
    // off the waiting paragraph break.
    if (s.empty()) return;
    flushPendingBreak();
    const TextStyle& st = style();
    // Neighbouring text of equal style joins one run, so tags that change nothing do not split it.
    if (!_line.runs.empty() && _line.runs.back().style == st)
      _line.runs.back().text += s;
    else
      _line.runs.push_back({s, st});
    _line.style = st;
  }

  void lineBreak() {
    flushPendingBreak();
    endLine();
  }

  void openParagraph(const std::map<std::string, std::string>& attrs) {
    flushPendingBreak();
    // After "<p>a</p>" the flush has already ended the line, so a following "<p>" adds no empty
    // one. This test serves text that stands before "<p>" without a break.
    if (!_line.runs.empty()) endLine();
    if (auto it = attrs.find("align"); it != attrs.end()) {
      _align = parseHAlign(it->second);
      _line.align = _align;
    }
  }

  void closeParagraph() {
    // The next content starts a new line; the end of the text does not add one.
    _pendingBreak = true;
  }

  void push(const std::string& tag, const TextStyle& st) { _stack.push_back({tag, st}); }

  void pop(const std::string& tag) {
    // Stops above index 0. Everything opened after the matching tag goes with it: in
    // "<b><i>x</b>y" the y is neither bold nor italic. A closing tag without a partner changes
    // nothing.
    for (std::size_t i = _stack.size(); i-- > 1;) {
      if (_stack[i].first == tag) {
        _stack.resize(i);
        return;
      }
    }
  }

  const TextStyle& style() const { return _stack.back().second; }

  StyledText finish() {
    // Drops the waiting break, so "<p>a</p>" gives one line. The current line is added even when
    // empty, so the result has at least one line.
    _pendingBreak = false;
    _out.lines.push_back(_line);
    return std::move(_out);
  }

 private:
  void flushPendingBreak() {
    if (!_pendingBreak) return;
    _pendingBreak = false;
    // Reset before endLine(), which copies _align to the new line; the finished line keeps its own
    // alignment.
    _align.reset();
    endLine();
  }
  void endLine() {
    _line.style = style();
    _out.lines.push_back(_line);
    _line = {};
    // Gives the new line a style at once, so a line that stays without runs still has one.
    _line.style = style();
    _line.align = _align;
  }

  std::vector<std::pair<std::string, TextStyle>> _stack;
  StyledText _out;
  StyledText::Line _line;
  std::optional<HAlign> _align;
  bool _pendingBreak = false;
};

}  // namespace

std::optional<std::uint32_t> HtmlText::parseColor(const std::string& value) {
  std::string v = trim(value);
  std::size_t i = 0;
  if (!v.empty() && v[0] == '#')
    i = 1;
  else if (v.size() > 1 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
    i = 2;
  else
    return std::nullopt;
  std::uint32_t n = 0;
  std::size_t digits = 0;
  // Reads up to eight digits so that a value with a leading alpha byte fits; the mask below drops
  // that byte, and "#80FF0000" gives 0xFF0000.
  for (; i < v.size() && std::isxdigit(static_cast<unsigned char>(v[i])) && digits < 8; ++i, ++digits) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(v[i])));
    n = n * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
  }
  if (digits == 0) return std::nullopt;
  return n & 0xFFFFFF;
}

StyledText HtmlText::parse(const std::string& html, const TextStyle& base) {
  Builder b(base);
  std::string chunk;
  auto flushChunk = [&] {
    // Must run before a tag changes the style, so the text gets the style in force where it was
    // written.
    b.text(chunk);
    chunk.clear();
  };
  std::size_t i = 0, n = html.size();
  while (i < n) {
    char c = html[i];
    if (c == '<') {
      if (html.compare(i, 4, "<!--") == 0) {
        std::size_t end = html.find("-->", i + 4);
        // An unclosed comment swallows the rest of the text.
        i = end == std::string::npos ? n : end + 3;
        continue;
      }
      // A tag starts with a letter, "/" or "!"; anything else is a plain "<".
      char next = i + 1 < n ? html[i + 1] : '\0';
      std::size_t end = std::string::npos;
      if (std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' || next == '?') {
        // Inside quotes ">" does not end the tag, so an attribute value may contain it.
        char quote = 0;
        for (std::size_t k = i + 1; k < n; ++k) {
          char d = html[k];
          if (quote) {
            if (d == quote) quote = 0;
          } else if (d == '"' || d == '\'') {
            quote = d;
          } else if (d == '>') {
            end = k;
            break;
          } else if (d == '<') {
            // A second "<" outside quotes means the first never became a tag; it is kept as plain
            // text and the scan goes on after it.
            break;
          }
        }
      }
      if (end == std::string::npos) {
        chunk.push_back(c);
        ++i;
        continue;
      }
      flushChunk();
      Tag t = readTag(html.substr(i + 1, end - i - 1));
      i = end + 1;
      if (t.name == "br") {
        if (!t.closing) b.lineBreak();
      } else if (t.name == "p") {
        if (t.closing)
          b.closeParagraph();
        else
          b.openParagraph(t.attrs);
      } else if (t.name == "b" || t.name == "strong" || t.name == "i" || t.name == "em" || t.name == "u") {
        // Both spellings share one stack name, so "</b>" also closes "<strong>".
        std::string key = t.name == "strong" ? "b" : t.name == "em" ? "i" : t.name;
        if (t.closing) {
          b.pop(key);
        } else {
          // Starts from the current style, so nested tags add up.
          TextStyle st = b.style();
          if (key == "b") st.bold = true;
          if (key == "i") st.italic = true;
          if (key == "u") st.underline = true;
          b.push(key, st);
        }
      } else if (t.name == "font") {
        if (t.closing) {
          b.pop("font");
        } else {
          TextStyle st = b.style();
          if (auto it = t.attrs.find("face"); it != t.attrs.end()) {
            std::string face = trim(it->second.substr(0, it->second.find(',')));
            if (!face.empty()) st.font = face;
          }
          if (auto it = t.attrs.find("color"); it != t.attrs.end())
            if (auto col = parseColor(it->second)) st.color = *col;
          if (auto it = t.attrs.find("size"); it != t.attrs.end()) {
            std::string v = trim(it->second);
            char* e = nullptr;
            double d = std::strtod(v.c_str(), &e);
            if (e != v.c_str()) {
              // A sign makes the size relative to the surrounding one: at 12, "+2" gives 14 and
              // "-2" gives 10, while "14" is taken as it is. Results of zero or less are ignored.
              double size = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? st.size + d : d;
              if (size > 0) st.size = size;
            }
          }
          // Pushed even if no attribute was usable, so that the matching "</font>" removes this
          // entry and not an outer one.
          b.push("font", st);
        }
      }
      // Every other tag (span, textformat, a, li, img ...) is skipped.
      continue;
    }
    if (c == '&') {
      std::string decoded;
      std::size_t len = 0;
      if (readEntity(html, i, decoded, len)) {
        // Goes straight into the chunk, so "&lt;b&gt;" shows as "<b>" and is not read as a tag.
        chunk += decoded;
        i += len;
        continue;
      }
      chunk.push_back(c);
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      flushChunk();
      // Steps over the first half of "\r\n", so the pair makes one line break.
      if (c == '\r' && i + 1 < n && html[i + 1] == '\n') ++i;
      b.lineBreak();
      ++i;
      continue;
    }
    chunk.push_back(c);
    ++i;
  }
  flushChunk();
  return b.finish();
}

}  // namespace engine
