#include "unitTypes/records/TextMetrics.hpp"

#include <array>

namespace ebook::tables {
namespace {
// Advance widths at the measured size of the characters from " " to "~", then the
// no-break space and the typographic apostrophe, as the book's stand-in fonts draw them
// (Quicksand Light and Bold for the rounded families, Comic Neue for the handwriting one).
struct Advances {
  double size;
  std::array<double, 95> ascii;
  double noBreakSpace, apostrophe;
};

const Advances kLight{20,
                      {
      5.40, 3.15, 7.35, 12.80, 11.00, 15.25, 13.35, 3.75, 7.55, 7.55, 5.80, 11.10,
      3.35, 7.75, 3.15, 8.35, 11.75, 6.45, 11.55, 10.35, 10.10, 10.75, 10.65, 10.00,
      11.15, 11.10, 3.15, 3.35, 10.45, 8.70, 10.60, 9.40, 19.50, 13.00, 13.00, 13.20,
      14.40, 11.35, 11.30, 13.85, 14.40, 4.85, 11.55, 13.65, 10.45, 16.55, 14.50, 15.35,
      11.85, 15.60, 13.25, 11.00, 12.45, 14.30, 13.20, 19.50, 11.75, 10.90, 12.85, 7.85,
      8.35, 7.85, 9.70, 13.05, 4.30, 12.10, 11.90, 10.25, 11.90, 10.90, 6.65, 12.30,
      11.25, 4.10, 5.45, 10.40, 4.30, 18.20, 11.45, 11.75, 11.90, 11.90, 7.35, 9.30,
      6.35, 11.25, 11.30, 14.90, 9.65, 11.25, 9.55, 8.70, 3.80, 8.70, 8.75,
                      },
                      5.40, 3.35};
const Advances kBold{20,
                     {
      5.60, 5.35, 8.60, 13.85, 11.95, 16.30, 14.20, 4.25, 7.15, 7.15, 7.30, 11.55,
      5.50, 7.95, 5.00, 9.60, 12.30, 7.30, 10.75, 10.45, 14.15, 11.60, 10.95, 11.40,
      11.80, 10.95, 5.45, 5.90, 10.50, 12.40, 10.50, 10.55, 19.30, 12.80, 13.10, 12.55,
      14.30, 11.45, 11.25, 13.90, 14.40, 5.50, 11.05, 13.10, 11.25, 16.40, 14.70, 15.20,
      12.05, 15.10, 13.75, 11.95, 13.05, 14.10, 13.55, 18.85, 13.10, 11.90, 12.95, 8.15,
      9.60, 8.15, 12.35, 14.10, 5.20, 12.65, 12.45, 10.30, 12.45, 11.60, 8.35, 12.65,
      11.75, 4.75, 5.60, 11.30, 5.40, 18.45, 11.95, 12.30, 12.45, 12.45, 8.70, 9.65,
      8.25, 11.75, 12.20, 15.35, 9.75, 11.75, 9.70, 8.05, 4.95, 8.05, 10.80,
                     },
                     5.60, 5.50};
const Advances kHand{28,
                     {
      9.35, 6.85, 7.70, 20.70, 16.85, 20.15, 18.00, 5.45, 9.70, 9.70, 11.00, 12.45,
      4.60, 11.25, 4.25, 9.00, 17.05, 11.10, 14.65, 14.15, 13.55, 15.15, 15.15, 13.25,
      14.40, 14.85, 5.05, 5.55, 14.30, 12.95, 15.15, 14.00, 23.30, 16.25, 17.35, 17.20,
      17.60, 16.90, 16.15, 20.05, 20.25, 10.95, 12.80, 15.70, 14.00, 23.45, 18.40, 18.00,
      15.70, 19.80, 16.70, 15.45, 15.15, 19.35, 15.00, 24.25, 19.20, 16.60, 16.30, 8.90,
      15.35, 8.90, 14.10, 13.80, 5.05, 14.40, 14.95, 13.45, 14.80, 14.00, 7.80, 14.80,
      15.00, 6.35, 6.60, 13.55, 6.10, 23.15, 15.45, 14.75, 14.85, 14.50, 11.10, 11.65,
      8.00, 14.30, 11.70, 16.75, 13.25, 12.50, 12.15, 10.45, 5.50, 10.45, 17.20,
                     },
                     9.35, 5.20};

const Advances& advancesOf(const std::string& font) {
  if (font.find("Bold") != std::string::npos) return kBold;
  if (font.rfind("KG", 0) == 0) return kHand;
  return kLight;
}

// The next character of UTF-8 text (the ones the tables write), or 0 at the end.
char32_t next(const std::string& s, std::size_t& i) {
  if (i >= s.size()) return 0;
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i + 1 < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F);
  ++i;
  return cp;
}
}  // namespace

double textWidth(const std::string& html, const std::string& font, double size) {
  const Advances& a = advancesOf(font);
  double w = 0;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      auto end = html.find('>', i);
      i = end == std::string::npos ? html.size() : end + 1;
      continue;
    }
    if (html[i] == '&') {
      auto end = html.find(';', i);
      if (end != std::string::npos) {
        std::string entity = html.substr(i, end - i + 1);
        i = end + 1;
        if (entity == "&nbsp;") w += a.noBreakSpace;
        else if (entity == "&amp;") w += a.ascii['&' - 32];
        else if (entity == "&lt;") w += a.ascii['<' - 32];
        else if (entity == "&gt;") w += a.ascii['>' - 32];
        else w += a.ascii['?' - 32];
        continue;
      }
    }
    char32_t c = next(html, i);
    if (c >= 32 && c < 127) w += a.ascii[c - 32];
    else if (c == 0xA0) w += a.noBreakSpace;
    else if (c == 0x2019) w += a.apostrophe;
    else w += a.ascii['n' - 32];
  }
  return w * size / a.size;
}

}  // namespace ebook::tables
