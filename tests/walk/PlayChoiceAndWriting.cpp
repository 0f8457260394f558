// The players of multiple choice (a tap on the right word of each sentence) and of
// writing (a tap on each box, then its answer typed through the runtime's text input).
// The points and the answers come from the page tables.
#include <string>

#include "engine/core/Runtime.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/WriteTextField.hpp"
#include "exercises/choose/MultipleChoiceChoice.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/choose/MultipleChoiceSentence.hpp"
#include "support/HeadlessApp.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using json = nlohmann::json;
using testing_support::BookPages;

namespace play_walk {
namespace {

// Taps where the page tables place the right word, not where the object says it is, so a choice
// drawn in the wrong place is noticed.
bool playChoices(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<MultipleChoiceExercise>(p, base, r);
  if (!e) return false;
  const json right = r.settings.value("setCorrectSentenceChoices", json::array());
  for (std::size_t s = 0; s < right.size(); ++s) {
    // Choices count from 1 in the table, while the lists of positions, sizes and choice objects
    // count from 0: choice 2 is found at index 1.
    const int c = right[s];
    const std::string item = "sentence " + std::to_string(s + 1) + " choice " + std::to_string(c);
    // The sentence index is tested first, because the last part of the condition already uses it.
    if (s >= e->sentences().size() || c < 1 || c > e->sentences()[s]->choicesNum()) {
      p.fail(item + " is not on the page");
      return false;
    }
    const json xy = r.settings["setChoicesXY"][s][c - 1];
    const json size = r.settings["setChoicesDimensions"][s][c - 1];
    // The middle of the word in the exercise's own coordinates, turned into stage coordinates: x
    // 100 and width 40 give 120 before the conversion.
    const engine::Point at = e->localToGlobal(
        {xy[0].get<double>() + size[0].get<double>() / 2, xy[1].get<double>() + size[1].get<double>() / 2});
    if (!p.tapAt(at, *e->sentences()[s]->choice[static_cast<std::size_t>(c - 1)], item)) return false;
  }
  return true;
}

// Unchecked and checked wrong are told apart in the message, as the first points to the check
// button and the second to the answer.
bool choicesDone(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<MultipleChoiceExercise>(p, base, r);
  if (!e) return false;
  for (const auto& s : e->sentences())
    if (!s->isChecked() || !s->isSolved()) {
      p.fail("sentence " + std::to_string(s->num) + (s->isChecked() ? " is checked wrong" : " is not checked"));
      return false;
    }
  return true;
}

// What a pupil writes in a box without answers.
const char* const kFreeText = "I like my cat.";

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the three bytes of "’"
  // count as one.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// The first answer the box takes whole, as a pupil types it: with a plain apostrophe,
// which the box turns into "’".
std::string typedAnswer(const json& box) {
  const auto answers = box.value("answers", std::vector<std::string>{});
  if (answers.empty()) return kFreeText;
  // A missing maxChars and one of 0 both mean the field's own default limit.
  const int maxChars = box.value("maxChars", 0);
  const std::size_t limit = maxChars > 0 ? static_cast<std::size_t>(maxChars) : WriteTextField::DEFAULT_MAX_CHARS;
  for (const auto& a : answers)
    if (characters(a) <= limit) {
      std::string out;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a.compare(i, 3, "\xE2\x80\x99") == 0) {
          out += '\'';
          // Together with the loop's own step this passes all three bytes of the apostrophe.
          i += 2;
        } else {
          out += a[i];
        }
      return out;
    }
  // Empty means that there are answers but none fits; playWriting reports that as a failure.
  return {};
}

// One box with an answer is enough to make the page an ordinary one. A page without any boxes
// counts as free writing.
bool isFreeWriting(const ItemRecord& r) {
  for (const auto& s : r.settings.value("addSentence", json::array()))
    for (const auto& box : s.value("texts", json::array()))
      if (!box.value("answers", json::array()).empty()) return false;
  return true;
}

bool playWriting(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages& book) {
  auto* e = as<WriteExercise>(p, base, r);
  if (!e) return false;
  const json sentences = r.settings.value("addSentence", json::array());
  for (std::size_t s = 0; s < sentences.size(); ++s) {
    const json boxes = sentences[s].value("texts", json::array());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const std::string item = "sentence " + std::to_string(s + 1) + " box " + std::to_string(k + 1);
      // The tables may list more than the page built, so both indexes are tested before the box is
      // fetched.
      if (s >= e->sentences().size() || k >= e->sentences()[s]->inputs().size()) {
        p.fail(item + " is not on the page");
        return false;
      }
      const WriteTextField& input = *e->sentences()[s]->inputs()[k];
      const json& b = boxes[k];
      const std::string text = typedAnswer(b);
      if (text.empty()) {
        p.fail(item + ": no answer fits in its " + std::to_string(b.value("maxChars", 0)) + " characters");
        return false;
      }
      const double x = b["x"], y = b["y"], w = b["width"], h = b["height"];
      if (!p.tapAt(e->localToGlobal({x + w / 2, y + h / 2}), input, item)) return false;
      // The text below goes to the runtime and not to this box, so without the focus it would not
      // arrive here.
      if (!input.hasFocus()) {
        p.fail(item + " was tapped and takes no keys");
        return false;
      }
      book.app().headless().runtime().textInput(text);
      p.advance(50);
      // A free box only has to hold some text. A box with answers has to count as solved as soon
      // as the text is typed, before any check button.
      if (input.freeAnswer() ? !input.hasInput() : !input.solved()) {
        p.fail(item + ": \"" + text + "\" was typed and the box holds \"" + input.currentAnswer() + "\"");
        return false;
      }
    }
  }
  return true;
}

// Sentences that are free are passed over, since they have no answer to be checked against.
bool writingDone(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<WriteExercise>(p, base, r);
  if (!e) return false;
  for (const auto& s : e->sentences())
    if (!s->isFree() && (!s->isChecked() || !s->isSolved())) {
      p.fail("sentence " + std::to_string(s->num()) + (s->isChecked() ? " is checked wrong" : " is not checked"));
      return false;
    }
  return true;
}

// Each row pairs the function that plays a page with the one that judges it after the check
// button. Only writing adds a test for pages that have nothing to check.
const KindRows kChoiceAndWritingKinds{{
    {"MultipleChoiceExercise", "every sentence checked right after the bar's check button", playChoices, choicesDone},
    {"WriteExercise",
     "every sentence with answers checked right after the bar's check button; on a free writing page every box "
     "holds text",
     playWriting, writingDone, false, isFreeWriting},
}};

}  // namespace
}  // namespace play_walk
