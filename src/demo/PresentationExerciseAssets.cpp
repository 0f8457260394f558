/*
 * Fills an AssetDeclarations with fixed shared art for several exercise types and, on request,
 * with the object folder of a picture karaoke page in one of two forms. Both karaoke functions
 * settle on a scene first, pass it to declareScene for the pictures and the page sound, then write
 * the XML from that same scene and add a short sound for each object. Numbers counted from one tie
 * the parts together: atlas regions, XML ids and sound names follow an object's place in the
 * scene, so its order must not change within a call. Results go only into `out`; nothing is kept
 * between calls.
 */
#include "demo/PresentationExerciseAssets.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "demo/ExerciseAssets.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"

namespace ebook {

void declarePresentationExerciseAssets(AssetDeclarations& out) {
  demo::declareCheckButtonFrames(out, WriteExercise::SHARED_FOLDER, WriteExercise::ATLAS,
                                 WriteExercise::CHECK_BUTTON_PREFIX);

  out.picture({.folder = ClickShowExercise::SHARED_FOLDER, .name = ClickShowExercise::CLICK_TEXTURE, .width = 100,
               .height = 60, .label = "?", .look = "button"});

  out.picture({.folder = FollowExercise::SHARED_FOLDER, .name = FollowExercise::CLICK_TEXTURE, .width = 100,
               .height = 100, .atlas = FollowExercise::ATLAS, .label = " ", .look = "button"});

  // Both states of the button form one set. The count and the number of frame labels have to
  // agree, as a label belongs to the frame at its own position.
  DeclaredFrames answerButton;
  answerButton.folder = ShowAnswerPicturesExercise::SHARED_FOLDER;
  answerButton.atlas = ShowAnswerPicturesExercise::ATLAS;
  answerButton.prefix = ShowAnswerPicturesExercise::BUTTON_PREFIX;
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
}

namespace demo {
namespace {

// Serves both as the declared size of a picture and to find the top of its word in wordXml, so
// changing it moves the words along with the pictures.
constexpr int kPictureSize = 170;
constexpr int kWordSize = 30;
// As wide as a picture, so a word's box spans the same range as the picture above it: 165 to 335
// for the cat.
constexpr double kWordWidth = 170, kWordHeight = 44;

// The width stands last and has a default, so scene lists can leave it out; only the word shared
// by two pictures sets its own. Times are milliseconds.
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
  const std::size_t n = std::min(words.size(), most);
  // Neighbours sit 262 apart until the outer centres would be more than 624 apart. Three words
  // land on 250, 512 and 774 like the park; four get 624 / 3 = 208 and land on 200, 408, 616 and
  // 824. A single word stays at 512, and the test on n keeps it from dividing by zero.
  const double spacing = n > 1 ? std::min(262.0, 624.0 / static_cast<double>(n - 1)) : 0;
  std::vector<SceneObject> scene;
  for (std::size_t i = 0; i < n; ++i) {
    // Windows last 1000 ms with a gap of 100 ms between them. The fourth runs from 3700 to 4700,
    // inside the 5000 ms page sound; a fifth would end at 5800, so a larger `most` needs a longer
    // sound.
    const double from = 400 + 1100.0 * static_cast<double>(i);
    scene.push_back({words[i], 512 + (static_cast<double>(i) - static_cast<double>(n - 1) / 2) * spacing, 280, from,
                     from + 1000});
  }
  return scene;
}

// Index 0 gives the suffix 1. The declared atlas region and the texture named in the XML both come
// from here, which keeps them equal.
std::string region(std::size_t i) { return std::string(KaraokeImageExercise::FILES_PREFIX) + std::to_string(i + 1); }

// A word centred under its picture. Texts are placed by the centre of a font-size
// square at their top left, so the box starts half a font size up and left of x, y.
std::string wordXml(const SceneObject& o, int id) {
  std::ostringstream s;
  // For the cat, left is 250 - 85 = 165 and top is 280 + 85 + 10 = 375, so the text is written at
  // 180, 390.
  double left = o.x - o.width / 2, top = o.y + kPictureSize / 2.0 + 10;
  s << "<text id=\"" << id << "\" x=\"" << left + kWordSize / 2.0 << "\" y=\"" << top + kWordSize / 2.0 << "\" width=\""
    << o.width << "\" height=\"" << kWordHeight << "\" fontName=\"Arial\" fontSize=\"" << kWordSize
    << "\" fontColor=\"0x333333\" fontBold=\"true\" align=\"center\" isHTML=\"true\"><![CDATA[" << o.word
    << "]]></text>";
  return s.str();
}

// `extra` is pasted right behind the scale attribute, so it must begin with a space.
std::string pictureXml(std::size_t i, const SceneObject& o, const std::string& extra = "") {
  std::ostringstream s;
  s << "<image textureName=\"" << region(i) << "\" x=\"" << o.x << "\" y=\"" << o.y << "\" scale=\"1\"" << extra << "/>";
  return s.str();
}

std::string windowOf(const SceneObject& o) {
  std::ostringstream s;
  s << o.from << "-" << o.to;
  return s.str();
}

void declareScene(AssetDeclarations& out, const std::string& folder, int objNo, const std::vector<SceneObject>& scene,
                  const std::string& title) {
  out.picture({.folder = folder, .name = "image1", .width = 900, .height = 420, .label = title,
               .look = "background"});
  for (std::size_t i = 0; i < scene.size(); ++i) {
    out.picture({.folder = folder, .name = region(i), .width = kPictureSize, .height = kPictureSize,
                 .atlas = KaraokeAtlasBitmaps::ATLAS, .label = scene[i].word, .look = "icon"});
  }
  DeclaredSound page;
  page.folder = folder;
  page.name = "obj" + std::to_string(objNo);
  page.minMs = KARAOKE_PAGE_SOUND_MS;
  // Each word follows in scene order; the park gives "Look. cat. dog. sun."
  page.words = "Look.";
  for (const auto& o : scene) page.words += " " + o.word + ".";
  out.sound(page);
}

constexpr const char* kExerciseAttributes =
    "imageGlowColor=\"0x0000FF\" textHighlightColor=\"0x0000FF\" handleHtmlTexts=\"true\"";
// The texture name has to match the background that declareScene puts in the folder.
constexpr const char* kPagePicture = "<images><image textureName=\"image1\" x=\"62\" y=\"60\"/></images>";
}  // namespace

void declareKaraokeImageObject(AssetDeclarations& out, const std::string& folder, int objNo,
                               const std::vector<std::string>& words) {
  const std::vector<SceneObject> scene = sceneOf(words, 4);
  declareScene(out, folder, objNo, scene, words.empty() ? "In the park" : "Look and listen.");
  std::ostringstream xml;
  xml << "<params>" << kPagePicture << "<exercises><exercise type=\"karaokeImage\" " << kExerciseAttributes
      << "><objects>";
  // Each object carries its own picture and word inline, so this form needs no links between them.
  for (std::size_t i = 0; i < scene.size(); ++i) {
    xml << "<object times=\"" << windowOf(scene[i]) << "\"><images>" << pictureXml(i, scene[i]) << "</images><texts>"
        << wordXml(scene[i], static_cast<int>(i) + 1) << "</texts></object>";
    out.sound({.folder = folder, .name = KaraokeImageExercise::SOUND_PREFIX + std::to_string(i + 1), .minMs = 600,
               .words = scene[i].word});
  }
  xml << "</objects></exercise></exercises></params>";
  out.file({.folder = folder, .fileName = std::string(KaraokeImageExercise::PARAMS) + ".xml", .contents = xml.str()});
}

void declareLinkedKaraokeObject(AssetDeclarations& out, const std::string& folder, int objNo,
                                const std::vector<std::string>& words) {
  // Three things and the word for the first two together: the page's, or the park's.
  const bool given = words.size() >= 3;
  // One or two words are too few and give way to the park, so scene[0] to scene[2] exist for the
  // code below.
  const std::vector<SceneObject> scene = given ? sceneOf(words, 3) : kScene;
  // Words "apple", "pear" and "plum" give "apple and pear"; a fourth word replaces that phrase,
  // and later ones are ignored.
  const std::string both = !given ? "friends" : words.size() > 3 ? words[3] : words[0] + " and " + words[1];
  declareScene(out, folder, objNo, scene, given ? "Look and listen." : "In the park");
  std::ostringstream xml;
  xml << "<params>" << kPagePicture << "<exercises><exercise type=\"karaokeImage\" " << kExerciseAttributes
      << "><images>";
  // Pictures and words are written once, ahead of the objects, under numbers that the links
  // repeat. That lets object 4 light pictures 1 and 2 again without a second copy of them.
  for (std::size_t i = 0; i < scene.size(); ++i) xml << pictureXml(i, scene[i], " name=\"" + std::to_string(i + 1) + "\"");
  xml << "</images><texts>";
  for (std::size_t i = 0; i < scene.size(); ++i) xml << wordXml(scene[i], static_cast<int>(i) + 1);
  // The word for both above the first two, between them.
  SceneObject together{both, (scene[0].x + scene[1].x) / 2, 60, 3700, 4600, std::max(kWordWidth, 18.0 * both.size())};
  // No picture is written for this entry; its y of 60 only puts the word's box at 60 + 85 + 10 =
  // 155. Its window opens at 3700, after the third one closes at 3600. The box widens with the
  // text: "friends" needs 7 * 18 = 126 and keeps 170, "apple and banana" gets 16 * 18 = 288.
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
  // Listed in the order of the object ids, so sound 4 speaks the shared word.
  const std::string spoken[] = {scene[0].word, scene[1].word, scene[2].word, both};
  for (int id = 1; id <= 4; ++id)
    out.sound({.folder = folder, .name = KaraokeImageExercise::SOUND_PREFIX + std::to_string(id), .minMs = 600,
               .words = spoken[id - 1]});
  out.file({.folder = folder, .fileName = std::string(KaraokeImageExercise::PARAMS) + ".xml", .contents = xml.str()});
}

}  // namespace demo
}  // namespace ebook
