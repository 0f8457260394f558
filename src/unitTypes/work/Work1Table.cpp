// Activity book unit 1, "Hello": the course's friends, greetings and names.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& work1Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(1);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    const Place friends{405, 237, 69};
    t.objects = {
        // The four friends at the school gate, one colour for each part of them.
        lessonObject(1, 1, {colouring({414, 41, 130},
                                      {.answers = {{6}, {5}, {3}, {2}, {8}, {6}, {5}, {7}, {1}, {4}, {3}, {6}, {7}, {8}, {4}},
                                       .free = true,
                                       .at = {{67, 172}, {48.5, 135}, {59.5, 237}, {69, 320}, {71, 385}, {264, 173.5},
                                              {269, 152}, {277, 159}, {287, 234}, {285, 300}, {278.5, 366},
                                              {455.5, 170.5}, {527.5, 213}, {735, 170}, {761, 223}}},
                                      {"Colour.", "Max, Lily, Sam and Zoe at school"})}),
        // Who is it? The two girls are the ones to circle; a button beside each friend
        // says the name.
        lessonObject(2, 1, {circling(friends,
                                     {.areas = 4,
                                      .toFind = {3, 4},
                                      .at = {{687, 83, 99, 207}, {478, 337, 151, 188}, {507, 74, 107, 224}, {683, 342, 101, 184}},
                                      .forceBravo = true,
                                      .labels = {{"Lily", {508, 292}}, {"Max", {678, 292}}, {"Sam", {508, 530}}, {"Zoe", {678, 530}}}},
                                     {"Listen and circle.",
                                      "Four friends",
                                      {{"a girl", {507, 150, 107, 40}},
                                       {"a boy", {687, 150, 99, 40}},
                                       {"a boy", {478, 410, 151, 40}},
                                       {"a girl", {683, 410, 101, 40}}}}),
                            audioButtons(friends, {{473, 284}, {640, 284}, {473, 521}, {640, 521}})}),
        lessonObject(2, 2, {showAnswers({415, 62, 153}, {.items = 1}, {"Draw and say.", "Draw your friend."})}),
        lessonObject(3, 1, {showAnswers({428, 342, 50}, {.items = 1}, {"Write.", "My name is ..."})}),
        lessonObject(4, 1, {display({409, 42, 210}, {"Look.", "Hello! Goodbye!"})}),
        lessonObject(4, 2, {colouring({414, 240, 54}, {.answers = {any, any, any, any, any, any, any}, .free = true},
                                      {"Colour.", "A big hello balloon"})}),
        lessonObject(5, 1, {display({409, 42, 136}, {"Look.", "What's your name?"})}),
        lessonObject(5, 2, {colouring({414, 170, 84}, {.answers = {{4}, {3}, {5}}, .free = true},
                                      {"Colour.", "Red, green and brown"})}),
        lessonObject(6, 1, {display({409, 42, 136}, {"Look.", "Nice to meet you!"})}),
        lessonObject(6, 2, {colouring({413, 206, 59}, {.answers = {any, any}, .free = true}, {"Colour.", "Two name tags"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
