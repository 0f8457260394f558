/*
 * Builds one listen-and-point object from a list of words: its pictures, its parameter file and
 * its page sound. The positions and the time windows are worked out first, one of each per word. A
 * single loop then declares the pictures, writes the XML and collects the spoken text, using the
 * same index for all of them. The page sound comes last because its length depends on the last
 * window.
 */
#include "declarations/PointExerciseAssets.hpp"

#include <sstream>

#include "exercises/point/PointExercise.hpp"
#include "unitTypes/records/Layout.hpp"

namespace ebook::files {

// With no words the file has an empty object list and the sound says only the opening sentence.
// The words go into the XML unescaped, inside CDATA sections.
void declarePointObject(AssetDeclarations& out, const std::string& folder, int objNo,
                        const std::vector<std::string>& words) {
  // One row of five at most; more words stand in two rows of smaller pictures.
  const int n = static_cast<int>(words.size());
  const bool twoRows = n > 5;
  const int kPicture = twoRows ? 110 : 150;
  const double kWordWidth = twoRows ? 140 : 170, kWordHeight = 40, kWordSize = twoRows ? 22 : 26;
  std::vector<engine::Point> centres;
  if (twoRows) {
    // An odd word goes to the upper row: seven words stand as four and three.
    const int top = (n + 1) / 2;
    centres = layout::row(top, 160, 170, 854);
    // A shorter lower row stands between the pictures above it.
    const double inset = top == n - top ? 0 : (854.0 - 170.0) / (top - 1) / 2;
    // Seven words: the upper gaps are 684 / 3 = 228, so the inset is 114 and the lower row runs
    // from 284 to 740. Two rows mean at least six words, so top - 1 is not zero. The upper words
    // end at 160 + 55 + 8 + 40 = 263, above the lower pictures' top at 275.
    auto bottom = layout::row(n - top, 330, 170 + inset, 854 - inset);
    // Upper row first, so that centres[i] still belongs to words[i].
    centres.insert(centres.end(), bottom.begin(), bottom.end());
  } else {
    centres = layout::row(n, 290, 200, 824);
  }
  const auto windows = layout::windows(n, 800, 1600, 400);

  out.picture({.folder = folder, .name = "image1", .width = 900, .height = 420, .label = "Listen and point",
               .look = "background"});
  std::ostringstream xml;
  xml << "<params><images><image textureName=\"image1\" x=\"62\" y=\"60\"/></images><exercises>"
      << "<exercise type=\"point\" imageGlowColor=\"0xFFFF00\" textHighlightColor=\"0x0000FF\" handleHtmlTexts=\"true\">"
      << "<objects>";
  std::string spoken = "Listen and point.";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string region = "pointImage_" + std::to_string(i + 1);
    out.picture({.folder = folder, .name = region, .width = kPicture, .height = kPicture, .atlas = PointExercise::ATLAS,
                 .label = words[i], .look = "icon"});
    const auto& c = centres[i];
    // A text box is placed by the centre of a font-size square at its top left.
    double left = c.x - kWordWidth / 2, top = c.y + kPicture / 2.0 + 8;
    // The picture takes the centre itself, the text its shifted corner. In a single row a centre
    // at x = 512 gives left = 512 - 85 = 427 and a text x of 427 + 13 = 440.
    xml << "<object times=\"" << windows[i][0].get<double>() << "-" << windows[i][1].get<double>() << "\">"
        << "<image textureName=\"" << region << "\" x=\"" << c.x << "\" y=\"" << c.y << "\" scale=\"1\"/>"
        << "<text id=\"" << i + 1 << "\" x=\"" << left + kWordSize / 2 << "\" y=\"" << top + kWordSize / 2
        << "\" width=\"" << kWordWidth << "\" height=\"" << kWordHeight << "\" fontName=\"Arial\" fontSize=\""
        << kWordSize << "\" fontColor=\"0x333333\" fontBold=\"true\" align=\"center\"><![CDATA[" << words[i]
        << "]]></text></object>";
    spoken += " " + words[i] + ".";
  }
  xml << "</objects></exercise></exercises></params>";
  out.file({.folder = folder, .fileName = std::string(PointExercise::PARAMS) + ".xml", .contents = xml.str()});
  // The page sound runs past the last window.
  const double last = words.empty() ? 0 : windows.back()[1].get<double>();
  // One second is added after the last window. With no words the length is just that second, as
  // the list of windows is not read then.
  out.sound({.folder = folder, .name = "obj" + std::to_string(objNo), .minMs = last + 1000, .words = spoken});
}

}  // namespace ebook::files
