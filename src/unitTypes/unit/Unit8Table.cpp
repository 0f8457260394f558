// Unit 8, "Face and body": the parts of the face and of the body.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Works like the other unit tables: built on the first call, then shared as one const object. What
// is particular to this unit is the story in three scroll positions and a drag-and-drop record
// that serves two items.
const PageTable& unit8Table() {
  using namespace tables;
  // Initialisation of a local static happens once even when several threads make the first call
  // together, so the lambda's body is not run again.
  static const PageTable table = [] {
    // The one title is passed to every object below, so changing it here changes them all.
    const std::string title = "Face and body";
    // Gives the table its number, which must agree with the page class it is meant for, and its
    // trace texts. The lambda adds only the objects and the spare cases.
    PageTable t = unitTable(8);
    const std::vector<int> faceCards = idRange(63, 66);
    // The cards of the whole unit in their order of showing, which is not the order of their
    // numbers: the face cards come as 66, 65, 63, 64, and only the six from 67 to 72 run upwards.
    const std::vector<int> allCards{66, 65, 63, 64, 67, 68, 69, 70, 71, 72};
    const std::string font = "CCW Precursive 4";
    // The action rhyme, said twice through.
    const std::vector<std::string> rhyme{"Touch your head, touch your nose,", "Touch your knees, touch your toes.",
                                         "Clap your hands, one, two, three,",  "Stamp your feet and look at me!",
                                         "Open your eyes, open your mouth,",   "Wave your arms up and down.",
                                         "Shake your legs and turn around,",   "Now sit down on the ground."};
    // The friendly monster, part by part: three stops down the pane, back up for the end.
    const std::vector<std::string> story{"The big green monster",      "Here is a big green monster.",
                                         "It has got three eyes.",     "It has got two big ears.",
                                         "It has got a long nose.",    "It has got a big mouth.",
                                         "It has got four long arms.", "It has got six hands!",
                                         "It has got two short legs.", "And it has got big feet.",
                                         "Hello, monster! Let's be friends!"};
    // Kept in a variable because object 2 of part 3 needs it twice: as the exercise itself and as
    // the record from which audioButtonsBy places the buttons. Using one record for both keeps the
    // buttons in step with the targets when the lists here change.
    const ItemRecord bodyParts = pictureDragAndDrop({1, 1, 1, 1}, {1, 2, 3, 4});
    // Two counts here follow the texts above. The rhyme's windows are made for 8 lines, the size
    // of rhyme, and 2 rounds. The story's eleven lines are numbered from 0 and split over three
    // positions: 0 and 10 at the first, 1 to 5 at the second, 6 to 9 at the third. Together the
    // ranges cover each line once, so a line added to story shifts the ones after it.
    t.objects = {
        object(1, 1, {point("parts", {"eyes", "ears", "nose", "mouth"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {flashcards(faceCards)}, title, "Flashcards"),

        object(2, 1, {point("parts", {"head", "arms", "legs", "feet"})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {flashcards(faceCards)}, title, "Flashcards"),

        object(3, 1, {karaokeImage()}, title, lesson(3)),
        // Four parts of the body to their places on the picture, and the words to hear.
        object(3, 2, {bodyParts, audioButtonsBy(bodyParts, ButtonsBy::underTargets)}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {flashcards(allCards)}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        object(4, 2, {karaokeImage2()}, title, lesson(4)),
        object(4, 3, {karaokeText(font, 23, karaokeColumn(rhyme, 150, 100, 724, 40, 46), karaokeWindows(8, 2), "left")},
               title, lesson(4)),
        object(4, 4, {flashcards(allCards)}, title, "Flashcards"),

        object(5, 1, {videoLesson({"Touch your nose.", "Touch your ears.", "Clap your hands!"})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"I've got two eyes.", "I've got one mouth.", "I've got ten fingers."})}, title,
               lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"Has the monster got big feet?", "Yes, it has!", "It's got long arms, too."})},
               title, lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        object(7, 1, storyInTurn(font, 23, story, {{{0, 0}, {10, 10}}, {{1, 5}}, {{6, 9}}}, "center"), title,
               lesson(7)),

        // Three drawings of a monster to check against the suggested answers.
        object(8, 1, {showAnswerPictures({"Suggested answers", "Suggested answers", "Suggested answers"})}, title,
               "Revision"),
        object(8, 2, {flashcards(allCards)}, title, "Flashcards"),
        object(8, 3, {snakesAndLadders({"head", "arms", "hands", "legs", "feet", "eyes", "ears", "nose"})}, title,
               "Game"),
    };
    // Pairs without an object above. Part 7 has a single object, so its numbers 2 to 5 are all
    // here, while part 4 has four objects and no pair in this list. Keep the two lists apart when
    // adding an object.
    t.spareCases = {{2, 4}, {2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5},
                    {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
