// Unit 12: a picnic. The page switches on the object alone and names nothing in the top
// bar; no menu leads here.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"
#include "unitTypes/unit/WorksheetKinds.hpp"

namespace ebook {

// Builds the picnic unit's page table on the first call and returns the same table from then on. A
// few locals are prepared first, then one assignment lists nine objects, numbered 1,1 to 1,9: word
// buttons, a story, exercises, a grammar table, a speech balloon and a word grid. The answers are
// plain numbers kept apart from the texts they point into. Answers and grid cells count from 1,
// while the story's line ranges count from 0, so a change to a word, an option or a grid row must
// be carried into those numbers by hand.
const PageTable& unit12Table() {
  using namespace tables;
  using namespace tables::worksheet;
  // The lambda runs once, when control first gets here, and the language makes other threads wait
  // until it has finished. It captures nothing, so everything the table needs is made inside it.
  // If it throws, the static stays unset and the next call runs it again.
  static const PageTable table = [] {
    PageTable t = unitTable(12, false);
    // Each answer is a place in the bank, counted from 1 and in the order of the words: 1, 2, 5, 4
    // picks m, b, j, t for milk, bread, juice, tea. The c has 0 copies because only the example,
    // cake, uses it, and no answer is 3. Reordering the bank means renumbering the answers and
    // reordering the copies with it. The named fields must stay in the order in which their struct
    // declares them.
    std::vector<ItemRecord> letters = lettersPage({.bank = {"m", "b", "c", "t", "j"},
                                                   .copies = {5, 5, 0, 5, 5},
                                                   .answers = {1, 2, 5, 4},
                                                   .example = {"cake", 3},
                                                   .exampleSlot = 3,
                                                   .words = {{"milk", 1}, {"bread", 2}, {"juice", 2}, {"tea", 1}}});
    // The score box goes in last, as in the other exercises here that have one, and before the
    // list is used for object 1,4.
    letters.push_back(scoreBox());

    // The picnic basket's words hidden in the grid, across and down.
    const std::vector<std::string> grid{"WATERMELON", "KSLPEARHRY", "HBDFOCUXAZ", "QATUNAJVNI", "BNKSLRWOGU",
                                        "RAYMHOFTEC", "ENGXDNQKPW", "AALZPIESOV", "DUHKMBYTEA"};
    // Getting ready for the picnic, packing the basket, and lunch in the park.
    const std::vector<std::string> text{"It's a sunny day.",
                                        "Mum says, \"Let's have a picnic!\"",
                                        "We get the big basket.",
                                        "Is there any bread? Yes, there is.",
                                        "Is there any cheese? Yes, there is.",
                                        "Are there any apples? Yes, there are.",
                                        "Are there any bananas? No, there aren't.",
                                        "There are some oranges.",
                                        "There is some juice for me.",
                                        "There is some tea for Dad.",
                                        "There is a big cake, too!",
                                        "We walk to the park.",
                                        "We sit under a tall tree.",
                                        "Dad eats a cheese sandwich.",
                                        "I eat an orange and a pear.",
                                        "My sister drinks her juice.",
                                        "The dog wants the cake!",
                                        "No, dog! The cake is for us!",
                                        "We all eat some cake.",
                                        "What a great picnic!"};
    t.objects = {
        untitled(1, 1, {wordButtons({"apple", "cake", "juice", "bread", "cheese"})}),
        untitled(1, 2,
                 storyInTurn("VAG Rounded Std Light", 20, text, {{{0, 2}, {19, 19}}, {{3, 10}}, {{11, 18}}}, "left",
                                    false, 40)),
        untitled(1, 3,
                 {multipleChoice(showTextHint(),
                                 {{"There", {"is", "are"}, "two apples."},
                                  {"There", {"is", "are"}, "a cake."},
                                  {"", {"Is", "Are"}, "there any milk?"},
                                  {"", {"Is", "Are"}, "there any pears?"}},
                                 {2, 1, 1, 2}, "Read and choose."),
                  scoreBox()}),
        untitled(1, 4, letters),
        untitled(1, 5,
                 {grammarTable({{{"There is", true}, {"a cake."}},
                                {{"There are", true}, {"two apples."}},
                                {{"There isn\u2019t", true}, {"any juice."}},
                                {{"There aren\u2019t", true}, {"any pears."}},
                                {{"Is there", true}, {"any milk?"}},
                                {{"Are there", true}, {"any grapes?"}},
                                {{"Yes, there is.   No, there aren\u2019t."}}},
                               false, {"Is there any cake?", "Yes, there is.", "Are there any grapes?",
                                       "No, there aren\u2019t."})}),
        untitled(1, 6,
                 {multipleChoice(nullptr,
                                 {{"Cheese is", {"yellow", "blue", "pink"}},
                                  {"Milk is", {"white", "green", "red"}},
                                  {"Bananas are", {"yellow", "purple", "black"}},
                                  {"Tomatoes are", {"blue", "white", "red"}},
                                  {"Oranges are", {"orange", "brown", "grey"}}},
                                 {1, 1, 1, 3, 1}, "Read and choose the colour."),
                  scoreBox()}),
        untitled(1, 7,
                 {multipleChoice(audioPlayerHint(),
                                 {{"Tom has got", {"a sandwich", "an apple"}},
                                  {"Anna likes", {"grapes", "pears"}},
                                  {"Dad wants", {"tea", "juice"}},
                                  {"Mum has got", {"a cake", "a pie"}},
                                  {"The dog eats", {"the cheese", "the bread"}}},
                                 {1, 1, 1, 2, 2}, "Listen and choose."),
                  scoreBox()}),
        untitled(1, 8, {balloon("Let's have a picnic!")}),
        untitled(1, 9,
                 {wordGrid(grid,
                           {{6, 76, "macaroni"},
                            {33, 36, "tuna"},
                            {14, 17, "pear"},
                            {22, 72, "banana"},
                            {1, 10, "watermelon"},
                            {88, 90, "tea"},
                            {41, 81, "bread"},
                            {75, 77, "pie"},
                            {9, 59, "orange"}},
                           "Find the food.")}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
