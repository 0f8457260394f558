#pragma once
// Declarations of the files the presentation exercises ask for, for the demo book: the
// shared art of each exercise type under "assets/exercises", and the object folder of a
// picture karaoke page (its parameter file, scene, atlas and sounds), whose content the
// pages do not give.
#include <string>
#include <vector>

#include "demo/AssetDeclarations.hpp"

namespace ebook {

// Write, ClickShow, Follow, ShowAnswer and Flashcards under "assets/exercises".
void declarePresentationExerciseAssets(AssetDeclarations& out);

namespace demo {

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

}  // namespace demo
}  // namespace ebook
