#pragma once
// Declarations of the files the presentation exercises ask for, for the demo book: the
// shared art of each exercise type under "assets/exercises", and the object folder of a
// picture karaoke page (its parameter file, scene, atlas and sounds), whose content the
// pages do not give.
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook {

// Write, ClickShow, Follow, ShowAnswer, Flashcards, AudioTexts, AudioButtons and
// ComicStrip under "assets/exercises".
void declarePresentationExerciseAssets(AssetDeclarations& out);

namespace files {

// A small scene in the karaoke picture form: a park picture and three objects (a cat, a
// dog and the sun), each a picture and a word, lit in turn by the page sound; or the
// page's own words (at most four) in their place.
void declareKaraokeImageObject(AssetDeclarations& out, const std::string& objectFolder, int objNo,
                               const std::vector<std::string>& words = {});
// The same scene in the linked form: the cat and the dog also light together ("friends"),
// and the sun is hidden until its word is heard or tapped. Of the page's own words (three
// or more) the first three take their places and a fourth names the first two together
// (else "<first> and <second>").
void declareLinkedKaraokeObject(AssetDeclarations& out, const std::string& objectFolder, int objNo,
                                const std::vector<std::string>& words = {});

// The scene's page sound lasts this long; the objects' windows lie inside it.
constexpr double KARAOKE_PAGE_SOUND_MS = 5000;

// What the listening exercises ask of their object folders.
// The page sound "obj<N>" at least long enough that a window ending at latestEndMs lies
// strictly inside it: a wish for a length only, so the page's own words stay.
void declarePageSoundReaching(AssetDeclarations& out, const std::string& objectFolder, int objNo, double latestEndMs);
// A tap sound that speaks a text (its markup and entities left out); a tone without one.
void declareTapSound(AssetDeclarations& out, const std::string& folder, const std::string& name, const std::string& text);
// The words a text speaks: markup and entities left out, blanks joined.
std::string spokenWords(const std::string& text);
// "one" .. "twenty", then the digits.
std::string numberWord(int n);

// A balloon picture of the balloon exercise's atlas: big enough to hold the texts it
// brings, seen from where it stops (in page points; its picture is divided by scale).
struct BalloonArt {
  double scale = 1;
  double width = 260, height = 150;
  void reach(double right, double bottom);
};
// The atlas "atb_atlas": the two button frames and one balloon per entry.
void declareBalloonAtlas(AssetDeclarations& out, const std::string& objectFolder, const std::vector<BalloonArt>& balloons);
// A comic strip page's background picture, shown at the scale.
void declareComicPage(AssetDeclarations& out, const std::string& objectFolder, const std::string& name, int page,
                      double scale);

}  // namespace files
}  // namespace ebook
