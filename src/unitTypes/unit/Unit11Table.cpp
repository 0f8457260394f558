// Unit 11: pets. The page switches on the object alone and names nothing in the top
// bar; no menu leads here.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"
#include "unitTypes/unit/WorksheetKinds.hpp"

namespace ebook {

// Builds the table once, on the first call, and hands out the same object afterwards, so its
// address stays good for the whole run.
const PageTable& unit11Table() {
  using namespace tables;
  using namespace tables::worksheet;
  static const PageTable table = [] {
    // The false goes with the numbering below: all records have 1 as their first number, so only
    // the second, 1 to 9, tells them apart and none may be used twice.
    PageTable t = unitTable(11, false);
    // The full-page video, opened by the page's own poll once its description is in.
    ItemRecord video = item("VideoExercise");
    // The spoken lines have to be set before the next statement, because the braces there copy
    // video into the page's record; a change to video after that would not reach the page.
    video.demo = {{"video", json::array({"This is Rex.", "Rex is my dog.", "He's got big ears and a long tail.",
                                         "He likes balls!"})}};
    ObjectRecord videoPage = untitled(1, 9, {video});
    // The hook belongs to the page's record, not to the exercise in it, and is set before the
    // record is copied into the object list at the end.
    videoPage.videoHook = true;

    // Answers are places in the bank, counted from 1: rabbit takes 5 (r), dog 4 (d), fish 1 (f)
    // and bird 2 (b). The letter c, at place 3, serves only the worked example cat, so exampleSlot
    // is 3 and its entry in copies is 0. Reordering the bank means changing copies, answers and
    // exampleSlot with it.
    std::vector<ItemRecord> letters = lettersPage({.bank = {"f", "b", "c", "d", "r"},
                                                   .copies = {5, 5, 0, 5, 5},
                                                   .answers = {5, 4, 1, 2},
                                                   .example = {"cat", 2},
                                                   .exampleSlot = 3,
                                                   .words = {{"rabbit", 3}, {"dog", 1}, {"fish", 2}, {"bird", 3}}});
    // The letters page is already a list of several items, so the score box is appended here; it
    // comes last, as on the other scored pages of this unit.
    letters.push_back(scoreBox());

    // Rex is lost: the search goes down the pane, and the end is back at the top.
    const std::vector<std::string> story{"Rex is Tom's little dog.",
                                         "One day, Rex is not in the garden.",
                                         "Where is Rex?",
                                         "Is he under the tree? No!",
                                         "Is he in the kitchen? No!",
                                         "Is he with the cat? No!",
                                         "Is he near the pond? No!",
                                         "Tom is sad.",
                                         "Then Tom hears a sound. Woof!",
                                         "Rex is in Tom's bed!",
                                         "Silly Rex! I love you!"};
    t.objects = {
        untitled(1, 1, {wordButtons({"cat", "dog", "rabbit", "fish", "bird"})}),
        untitled(1, 2,
                 storyInTurn("KG Fall For You", 27, story, {{{0, 1}, {10, 10}}, {{2, 5}}, {{6, 9}}}, "center",
                                    false)),
        untitled(1, 3,
                 {multipleChoice(showTextHint(),
                                 {{"The cat", {"is", "are"}, "black."},
                                  {"My dogs", {"is", "are"}, "big."},
                                  {"The rabbit", {"has", "have"}, "long ears."},
                                  {"The bird", {"can", "can\u2019t"}, "fly."},
                                  {"Fish", {"can", "can\u2019t"}, "walk."}},
                                 {1, 2, 1, 1, 2}, "Read and choose."),
                  scoreBox()}),
        untitled(1, 4, letters),
        untitled(1, 5,
                 {grammarTable({{{"I\u2019ve got", true}, {"a cat."}},
                                {{"I haven\u2019t got", true}, {"a dog."}},
                                {{"He\u2019s got", true}, {"a rabbit."}},
                                {{"He hasn\u2019t got", true}, {"a bird."}},
                                {{"Have you got", true}, {"a pet?"}, {"Yes, I have."}, {"No, I haven\u2019t."}},
                                {{"Has she got", true}, {"a fish?"}, {"Yes, she has."}, {"No, she hasn\u2019t."}},
                                {{"We\u2019ve got", true}, {"two cats."}},
                                {{"They haven\u2019t got", true}, {"a pet."}},
                                {{"I\u2019ve got = I have got"}, {"He\u2019s got = He has got"}}},
                               true, {"Have you got a pet?", "Yes, I have. I\u2019ve got a cat.", "Has he got a pet?",
                                      "No, he hasn\u2019t."})}),
        untitled(1, 6,
                 {replyWriting({{"Have you got a cat?", "Yes, I have.", "\u2713"},
                                {"Have you got a dog?", "No, I haven\u2019t.", "\u2717"},
                                {"Has she got a rabbit?", "Yes, she has.", "\u2713"},
                                {"Has he got a bird?", "No, he hasn\u2019t.", "\u2717"},
                                {"Have they got a fish?", "Yes, they have.", "\u2713"},
                                {"Is your cat black?", "Yes, it is.", "\u2713"},
                                {"Is your dog big?", "No, it isn\u2019t.", "\u2717"}},
                               "Look and answer."),
                  scoreBox()}),
        untitled(1, 7, {speech("Have you got a pet?", "Yes, I have. I\u2019ve got a rabbit.", "Listen and say.")}),
        untitled(1, 8,
                 {picturePlacing({2, 2, 3, 2}, {"garden", "kitchen", "pond", "tree"}, "Put the pets in their places."),
                  scoreBox()}),
        videoPage,
    };
    // From here on the table is const, so any further setting has to be made on t above this line.
    return t;
  }();
  return table;
}

}  // namespace ebook
