/*
 * Declares what the presentation exercises show and play. The first function covers pictures in
 * the exercises' shared folders, which depend on no page. The functions in the files namespace
 * work on one object's folder: the two karaoke ones turn words into a scene of placed and timed
 * things, then declare its pictures and sounds and write the XML from that same scene. The
 * remaining functions give other declarers page sounds, tap sounds, balloons and comic pages.
 */
#include "declarations/PresentationExerciseAssets.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "declarations/ExerciseAssets.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/ComicStripExercise.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"

namespace ebook {

// Takes no object folder: these pictures are declared once under the shared folders and do not
// change with a page's words.
void declarePresentationExerciseAssets(AssetDeclarations& out) {
  files::declareCheckButtonFrames(out, WriteExercise::SHARED_FOLDER, WriteExercise::ATLAS,
                                 WriteExercise::CHECK_BUTTON_PREFIX);

  out.picture({.folder = ClickShowExercise::SHARED_FOLDER, .name = ClickShowExercise::CLICK_TEXTURE, .width = 100,
               .height = 60, .label = "?", .look = "button"});

  out.picture({.folder = FollowExercise::SHARED_FOLDER, .name = FollowExercise::CLICK_TEXTURE, .width = 100,
               .height = 100, .atlas = FollowExercise::ATLAS, .label = " ", .look = "button"});

  DeclaredFrames answerButton;
  answerButton.folder = ShowAnswerPicturesExercise::SHARED_FOLDER;
  answerButton.atlas = ShowAnswerPicturesExercise::ATLAS;
  answerButton.prefix = ShowAnswerPicturesExercise::BUTTON_PREFIX;
  // The count and the number of frame labels must agree, and the labels stand in frame order. The
  // same holds for the other button frames below.
  answerButton.count = 2;
  answerButton.width = 44;
  answerButton.height = 44;
  answerButton.label = "answer";
  answerButton.frameLabels = {"hide", "show"};  // frame 0: the answer is shown
  out.frames(answerButton);

  out.picture({.folder = FlashcardsExercise::SHARED_FOLDER, .name = FlashcardsExercise::AUDIO_BUTTON, .width = 56,
               .height = 56, .label = "play", .look = "icon"});
  out.picture({.folder = FlashcardsExercise::SHARED_FOLDER, .name = FlashcardsExercise::BACK_BUTTON, .width = 100,
               .height = 50, .label = "Back", .look = "button"});

  // The click area of the audio texts: stretched over a word, drawn only under help.
  out.picture({.folder = AudioTextExercise::SHARED_FOLDER, .name = AudioTextExercise::CLICK_TEXTURE, .width = 60,
               .height = 40, .atlas = AudioTextExercise::ATLAS, .label = " ", .look = "outline"});

  DeclaredFrames audioButton;
  audioButton.folder = AudioButtonExercise::SHARED_FOLDER;
  audioButton.atlas = AudioButtonExercise::ATLAS;
  audioButton.prefix = AudioButtonExercise::BUTTON_PREFIX;
  audioButton.count = 2;
  audioButton.width = 48;
  audioButton.height = 48;
  audioButton.label = "listen";
  audioButton.frameLabels = {"play", "..."};  // idle, playing
  out.frames(audioButton);

  // The comic strip: tap area frames (normal, under help), the hide picture and the
  // hide-texts button (texts shown, texts hidden).
  // Frame 0 marks the area round its text; frame 1 (help) asks for it.
  const char* areaLabels[] = {" ", "?"};
  // Declared as two single pictures named with the prefix and 0 or 1, which gives each its own
  // label and the outline look.
  for (int i = 0; i < 2; ++i)
    out.picture({.folder = ComicStripExercise::SHARED_FOLDER,
                 .name = ComicStripExercise::AREA_PREFIX + std::to_string(i), .width = 200, .height = 50,
                 .atlas = ComicStripExercise::ATLAS, .label = areaLabels[i], .look = "outline"});
  out.picture({.folder = ComicStripExercise::SHARED_FOLDER, .name = ComicStripExercise::HIDE_PICTURE, .width = 200,
               .height = 60, .atlas = ComicStripExercise::ATLAS, .label = "?", .look = "sheet"});
  DeclaredFrames hideButton;
  hideButton.folder = ComicStripExercise::SHARED_FOLDER;
  hideButton.atlas = ComicStripExercise::ATLAS;
  hideButton.prefix = ComicStripExercise::HIDE_BUTTON_PREFIX;
  hideButton.count = 2;
  hideButton.width = 110;
  hideButton.height = 44;
  hideButton.label = "hide";
  // The labels name what a tap will do, not the present state: "Hide" stands while the texts are
  // shown.
  hideButton.frameLabels = {"Hide", "Show"};
  out.frames(hideButton);
}

namespace files {
namespace {

// Used for the declared picture size and again in wordXml to find the picture's lower edge, so a
// change moves the words along with it.
constexpr int kPictureSize = 170;
constexpr int kWordSize = 30;
constexpr double kWordWidth = 170, kWordHeight = 44;

// One thing on the page with its word. Positions are in page units and times in milliseconds of
// the page sound. The word's box keeps the common width unless a longer text sets its own.
struct SceneObject {
  std::string word;
  double x, y;        // centre of the picture
  double from, to;    // window of the page sound
  double width = kWordWidth;  // of the word's box
};
// Three pictures in a row over the park, lit one after the other.
const std::vector<SceneObject> kScene{
    {"cat", 250, 280, 400, 1400},
    {"dog", 512, 280, 1500, 2500},
    {"sun", 774, 280, 2600, 3600},
};

// The page's own words in a row, at most `most`, lit one after the other like the park's
// three (which they replace); none given: the park.
std::vector<SceneObject> sceneOf(const std::vector<std::string>& words, std::size_t most) {
  if (words.empty()) return kScene;
  // Words beyond the limit are dropped without notice; the linked form reads its fourth word from
  // the original list.
  const std::size_t n = std::min(words.size(), most);
  // Three words get min(262, 312) = 262 and stand at 250, 512 and 774, just like the park. Four
  // get 208 and stand from 200 to 824, still clear of each other at 170 wide. A single word skips
  // the division by zero and stands at 512.
  const double spacing = n > 1 ? std::min(262.0, 624.0 / static_cast<double>(n - 1)) : 0;
  std::vector<SceneObject> scene;
  for (std::size_t i = 0; i < n; ++i) {
    // A new window starts every 1100 ms and lasts 1000, leaving a gap of 100 so that two are not
    // lit at once. The fourth runs from 3700 to 4700.
    const double from = 400 + 1100.0 * static_cast<double>(i);
    scene.push_back({words[i], 512 + (static_cast<double>(i) - static_cast<double>(n - 1) / 2) * spacing, 280, from,
                     from + 1000});
  }
  return scene;
}

// Turns an index from 0 into a name counted from 1. The atlas pictures and the XML both get their
// names here, which keeps them equal.
std::string region(std::size_t i) { return std::string(KaraokeImageExercise::FILES_PREFIX) + std::to_string(i + 1); }

// A word centred under its picture. Texts are placed by the centre of a font-size
// square at their top left, so the box starts half a font size up and left of x, y.
std::string wordXml(const SceneObject& o, int id) {
  std::ostringstream s;
  // The cat at (250, 280): left = 250 - 85 = 165 and top = 280 + 85 + 10 = 375. Half a font size
  // more puts the text at (180, 390).
  double left = o.x - o.width / 2, top = o.y + kPictureSize / 2.0 + 10;
  s << "<text id=\"" << id << "\" x=\"" << left + kWordSize / 2.0 << "\" y=\"" << top + kWordSize / 2.0 << "\" width=\""
    << o.width << "\" height=\"" << kWordHeight << "\" fontName=\"Arial\" fontSize=\"" << kWordSize
    << "\" fontColor=\"0x333333\" fontBold=\"true\" align=\"center\" isHTML=\"true\"><![CDATA[" << o.word
    << "]]></text>";
  return s.str();
}

// The extra text goes straight behind the last attribute, so it must begin with its own space.
std::string pictureXml(std::size_t i, const SceneObject& o, const std::string& extra = "") {
  std::ostringstream s;
  s << "<image textureName=\"" << region(i) << "\" x=\"" << o.x << "\" y=\"" << o.y << "\" scale=\"1\"" << extra << "/>";
  return s.str();
}

std::string windowOf(const SceneObject& o) {
  std::ostringstream s;
  // The default stream format writes whole numbers without decimals, as in "400-1400", but turns
  // to exponent form from a million on.
  s << o.from << "-" << o.to;
  return s.str();
}

// Declares the page picture, the scene's pictures and the page sound. The sound's length is a
// constant that does not follow the scene, so it has to cover the latest window used here: 4700
// for four words.
void declareScene(AssetDeclarations& out, const std::string& folder, int objNo, const std::vector<SceneObject>& scene,
                  const std::string& title) {
  out.picture({.folder = folder, .name = "image1", .width = 900, .height = 420, .label = title,
               .look = "background"});
  for (std::size_t i = 0; i < scene.size(); ++i) {
    out.picture({.folder = folder, .name = region(i), .width = kPictureSize, .height = kPictureSize,
                 .atlas = KaraokeAtlasBitmaps::ATLAS, .label = scene[i].word, .look = "icon"});
  }
  // A length alone: the words are the page's.
  out.sound({.folder = folder, .name = "obj" + std::to_string(objNo), .minMs = KARAOKE_PAGE_SOUND_MS});
}

constexpr const char* kExerciseAttributes =
    "imageGlowColor=\"0x0000FF\" textHighlightColor=\"0x0000FF\" handleHtmlTexts=\"true\"";
// The name must be the one declareScene gives the page picture.
constexpr const char* kPagePicture = "<images><image textureName=\"image1\" x=\"62\" y=\"60\"/></images>";
}  // namespace

// The simpler form: each object carries its own picture and text inside it, so no links between
// ids are needed.
void declareKaraokeImageObject(AssetDeclarations& out, const std::string& folder, int objNo,
                               const std::vector<std::string>& words) {
  const std::vector<SceneObject> scene = sceneOf(words, 4);
  declareScene(out, folder, objNo, scene, words.empty() ? "In the park" : "Look and listen.");
  std::ostringstream xml;
  xml << "<params>" << kPagePicture << "<exercises><exercise type=\"karaokeImage\" " << kExerciseAttributes
      << "><objects>";
  for (std::size_t i = 0; i < scene.size(); ++i) {
    xml << "<object times=\"" << windowOf(scene[i]) << "\"><images>" << pictureXml(i, scene[i]) << "</images><texts>"
        << wordXml(scene[i], static_cast<int>(i) + 1) << "</texts></object>";
    // Numbered like the word's text id, and at least 600 ms long whatever the word.
    out.sound({.folder = folder, .name = KaraokeImageExercise::SOUND_PREFIX + std::to_string(i + 1), .minMs = 600,
               .words = scene[i].word});
  }
  xml << "</objects></exercise></exercises></params>";
  out.file({.folder = folder, .fileName = std::string(KaraokeImageExercise::PARAMS) + ".xml", .contents = xml.str()});
}

// Here pictures and texts stand in common lists and the objects point to them by id. That lets one
// picture serve two objects: the first two are lit alone and again together.
void declareLinkedKaraokeObject(AssetDeclarations& out, const std::string& folder, int objNo,
                                const std::vector<std::string>& words) {
  // Three things and the word for the first two together: the page's, or the park's.
  const bool given = words.size() >= 3;
  const std::vector<SceneObject> scene = given ? sceneOf(words, 3) : kScene;
  // Without given words it is "friends". A fourth word is taken as it stands, and exactly three
  // make a phrase of the first two, such as "cat and dog".
  const std::string both = !given ? "friends" : words.size() > 3 ? words[3] : words[0] + " and " + words[1];
  declareScene(out, folder, objNo, scene, given ? "Look and listen." : "In the park");
  std::ostringstream xml;
  xml << "<params>" << kPagePicture << "<exercises><exercise type=\"karaokeImage\" " << kExerciseAttributes
      << "><images>";
  // The name is the id that the image links below refer to, counted from 1 like the text ids.
  for (std::size_t i = 0; i < scene.size(); ++i) xml << pictureXml(i, scene[i], " name=\"" + std::to_string(i + 1) + "\"");
  xml << "</images><texts>";
  for (std::size_t i = 0; i < scene.size(); ++i) xml << wordXml(scene[i], static_cast<int>(i) + 1);
  // The word for both above the first two, between them.
  SceneObject together{both, (scene[0].x + scene[1].x) / 2, 60, 3700, 4600, std::max(kWordWidth, 18.0 * both.size())};
  // wordXml adds half a picture and 10 to y, so the 60 puts the box's top at 155, above the
  // pictures' top at 195. The box widens by 18 a character: "cat and dog" has 11 and gets 198
  // instead of 170. Its window opens at 3700, after the third has closed.
  xml << wordXml(together, 4) << "</texts><objects>";
  // The first two: picture and word touchable.
  for (int id = 1; id <= 2; ++id) {
    const auto& o = scene[static_cast<std::size_t>(id - 1)];
    xml << "<object id=\"" << id << "\" times=\"" << windowOf(o) << "\"><link type=\"image\" id=\"" << id
        << "\" touchable=\"true\"/><link type=\"text\" id=\"" << id << "\" touchable=\"true\"/></object>";
  }
  // The third hides until it is heard or its word tapped; its word is dimmed at rest.
  xml << "<object id=\"3\" times=\"" << windowOf(scene[2])
      << "\"><link type=\"image\" id=\"3\" visible=\"false\"/><link type=\"text\" id=\"3\" touchable=\"true\" "
         "initAlpha=\"0.5\"/></object>";
  // The first two together.
  xml << "<object id=\"4\" times=\"" << windowOf(together)
      << "\"><link type=\"image\" id=\"1\"/><link type=\"image\" id=\"2\"/><link type=\"text\" id=\"4\" "
         "touchable=\"true\"/></object>";
  xml << "</objects></exercise></exercises></params>";
  // In the order of the object ids, so that sound 4 speaks the word for both.
  const std::string spoken[] = {scene[0].word, scene[1].word, scene[2].word, both};
  for (int id = 1; id <= 4; ++id)
    out.sound({.folder = folder, .name = KaraokeImageExercise::SOUND_PREFIX + std::to_string(id), .minMs = 600,
               .words = spoken[id - 1]});
  out.file({.folder = folder, .fileName = std::string(KaraokeImageExercise::PARAMS) + ".xml", .contents = xml.str()});
}

void declarePageSoundReaching(AssetDeclarations& out, const std::string& objectFolder, int objNo, double latestEndMs) {
  // With no window there is nothing to reach, and no sound is declared at all.
  if (latestEndMs <= 0) return;
  // Half a second beyond the last window, so no window touches the end.
  out.sound({.folder = objectFolder, .name = "obj" + std::to_string(objNo), .minMs = latestEndMs + 500});
}

// Reduces marked-up text to the words to be spoken. A gap is only remembered in blank and written
// before the next real character, so runs shrink to one space and none stands at either end.
// "<b>Hel</b>lo<br/>you &amp; me" becomes "Hello you me".
std::string spokenWords(const std::string& text) {
  std::string out;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') {
      auto end = text.find('>', i);
      // A "<" that is never closed ends the result there; what follows it is dropped.
      if (end == std::string::npos) break;
      std::string tag = text.substr(i + 1, end - i - 1);
      // Without its slash a closing tag is judged like an opening one, so "</p>" parts words too.
      if (!tag.empty() && tag[0] == '/') tag.erase(0, 1);
      // A line or paragraph break parts words; a change of style does not.
      if (tag.rfind("br", 0) == 0 || tag == "p" || tag.rfind("p ", 0) == 0) blank = true;
      // Moves to the ">" itself; the loop's own step then passes it.
      i = end;
      continue;
    }
    if (c == '&') {
      auto end = text.find(';', i);
      // An entity is not decoded but counts as a gap between words. The limit of 8 keeps a lone
      // "&" from swallowing text up to a distant semicolon; such an "&" is kept as an ordinary
      // character.
      if (end != std::string::npos && end - i <= 8) {
        i = end;
        blank = true;
        continue;
      }
    }
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// Only the spoken words are cleaned of markup; the name is used as given.
void declareTapSound(AssetDeclarations& out, const std::string& folder, const std::string& name, const std::string& text) {
  out.sound({.folder = folder, .name = name, .minMs = 600, .words = spokenWords(text)});
}

std::string numberWord(int n) {
  // The index is the number itself, so the order matters and the bound below must stay at the last
  // entry. 21 and -1 come back as digits.
  static const char* kWords[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                                 "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                                 "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return n >= 0 && n <= 20 ? kWords[n] : std::to_string(n);
}

// Only ever grows the balloon, so the order of calls does not matter. Reaching (200, 100) makes it
// at least 230 by 130, and a nearer point later changes nothing.
void BalloonArt::reach(double right, double bottom) {
  width = std::max(width, right + 30);
  height = std::max(height, bottom + 30);
}

void declareBalloonAtlas(AssetDeclarations& out, const std::string& objectFolder, const std::vector<BalloonArt>& balloons) {
  DeclaredFrames button;
  button.folder = objectFolder;
  button.atlas = AudioTextBalloonExercise::ATLAS;
  button.prefix = AudioTextBalloonExercise::BUTTON_PREFIX;
  button.count = 2;
  button.width = 56;
  button.height = 56;
  button.label = "listen";
  button.frameLabels = {"play", "..."};
  out.frames(button);
  // The picture's name ends in the index from 0, so the order of the list decides which balloon is
  // which.
  for (std::size_t b = 0; b < balloons.size(); ++b) {
    const BalloonArt& art = balloons[b];
    // A scale of zero or less counts as 1, which also keeps the divisions below from dividing by
    // zero.
    const double scale = art.scale > 0 ? art.scale : 1;
    // Sizes are those on the page, so the stored picture is larger when it will be shown scaled
    // down: 230 at scale 0.5 is declared 460 wide. The cast cuts off any fraction.
    out.picture({.folder = objectFolder, .name = AudioTextBalloonExercise::BALLOON_PREFIX + std::to_string(b),
                 .width = static_cast<int>(art.width / scale), .height = static_cast<int>(art.height / scale),
                 .atlas = AudioTextBalloonExercise::ATLAS, .label = " ", .look = "button"});
  }
}

// The page number goes only into the label; the caller's name must already tell the pages apart.
void declareComicPage(AssetDeclarations& out, const std::string& objectFolder, const std::string& name, int page,
                      double scale) {
  const double s = scale > 0 ? scale : 1;
  // A page covers 1024 by 500 once scaled, so a scale of 0.5 declares a picture of 2048 by 1000.
  out.picture({.folder = objectFolder, .name = name, .width = static_cast<int>(1024 / s), .height = static_cast<int>(500 / s),
               .label = "Page " + std::to_string(page), .look = "photo"});
}

}  // namespace files
}  // namespace ebook
