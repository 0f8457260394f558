/*
 * Turns lines of text into timed cues, and cues into a timed text document. Spreading gives each
 * line an equal share of the clip, and the XML step writes the cue times through the clock format.
 */
#include "demo/CaptionFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

namespace ebook {

std::string CaptionFile::clock(double ms) {
  // Rounding to whole milliseconds comes before the split, so 59999.6 becomes 60000 and reads
  // 00:01:00.000. Negative times count as 0.
  long long total = std::max(0LL, static_cast<long long>(std::llround(ms)));
  long long h = total / 3600000, m = total / 60000 % 60, s = total / 1000 % 60, milli = total % 1000;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%03lld", h, m, s, milli);
  return buf;
}

std::vector<CaptionCue> CaptionFile::spread(const std::vector<std::string>& lines, double clipMs) {
  std::vector<CaptionCue> cues;
  // No lines or no length gives no cues, which also keeps the division below away from zero.
  if (lines.empty() || clipMs <= 0) return cues;
  double slot = clipMs / static_cast<double>(lines.size());
  // The gap is a tenth of the slot, at most 200 ms. Three lines over 6000 ms get slots of 2000, so
  // the cues run 0 to 1800, 2000 to 3800 and 4000 to 5800.
  double gap = std::min(200.0, slot * 0.1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    cues.push_back({slot * static_cast<double>(i), slot * static_cast<double>(i + 1) - gap, lines[i]});
  return cues;
}

std::string CaptionFile::toXml(const std::vector<CaptionCue>& cues) {
  pugi::xml_document doc;
  auto tt = doc.append_child("tt");
  tt.append_attribute("xml:lang") = "en";
  tt.append_attribute("xmlns") = "http://www.w3.org/2006/10/ttaf1";
  tt.append_attribute("xmlns:tts") = "http://www.w3.org/2006/10/ttaf1#styling";
  auto style = tt.append_child("head").append_child("styling").append_child("style");
  style.append_attribute("id") = "1";
  style.append_attribute("tts:textAlign") = "center";
  style.append_attribute("tts:color") = "white";
  style.append_attribute("tts:fontSize") = "35";
  style.append_attribute("tts:fontWeight") = "bold";
  auto div = tt.append_child("body").append_child("div");
  div.append_attribute("xml:id") = "en";
  div.append_attribute("style") = "1";
  int id = 1;
  for (const auto& cue : cues) {
    auto p = div.append_child("p");
    p.append_attribute("id") = id++;
    p.append_attribute("begin") = clock(cue.beginMs).c_str();
    p.append_attribute("end") = clock(cue.endMs).c_str();
    p.text().set(cue.text.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_write_bom | pugi::format_no_declaration, pugi::encoding_utf8);
  // The declaration is written by hand so it comes right after the byte order mark.
  std::string text = out.str();
  const std::string bom = "\xEF\xBB\xBF";
  // pugixml has already put a mark in front; it comes off here so that the declaration can go
  // between mark and text.
  if (text.rfind(bom, 0) == 0) text = text.substr(bom.size());
  return bom + "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + text;
}

}  // namespace ebook
