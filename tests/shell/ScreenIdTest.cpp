#include <gtest/gtest.h>

#include "Constants.hpp"
#include "screens/HomeContainer.hpp"
#include "support/HeadlessApp.hpp"

using ebook::Constants;
using ebook::HomeContainer;
using ebook::ScreenState;

namespace {

std::shared_ptr<HomeContainer> positioned() {
  auto h = std::make_shared<HomeContainer>();
  h->bookNo = 1;
  h->sectionNo = 5;
  h->unitType = "unit";
  h->unitNo = 4;
  h->partNo = 2;
  h->objNo = 3;
  return h;
}

}  // namespace

TEST(ScreenId, EveryStateOfTheTable) {
  testing_support::HeadlessApp app;
  auto h = positioned();
  EXPECT_EQ(h->state, Constants::HOME);  // a new container starts on the home screen
  const std::pair<ScreenState, const char*> table[] = {
      {Constants::HOME, "0"},
      {Constants::BOOK, "0|1"},
      {Constants::SECTION, "0|1|5"},
      {Constants::UNIT, "0|1|5|unit|4"},
      {Constants::PARTS, "0|1|5|unit|4|2"},
      {Constants::OBJECT, "0|1|5|unit|4|2|3"},
      {Constants::SHOW_TEXT, "0|1|5|unit|4|2|3|ST"},
      {Constants::GRAMMAR_REFERENCE, "0|1|5|unit|4|2|3|GR"},
      {Constants::WORDLIST, "0|1|5|unit|4|2|3|WL"},
      {Constants::WORDSEARCH, "0|1|5|unit|4|2|3|WS"},
      {Constants::BOOK_WORDSEARCH, "0|1|WS"},
  };
  for (const auto& [state, id] : table) {
    h->state = state;
    EXPECT_EQ(h->getScreenID(), id) << "state " << state;
    EXPECT_EQ(h->getScreenID(true), id) << "the flag changes nothing";
  }
  EXPECT_FALSE(app.traces().contains("get ScreenID Error."));
}

TEST(ScreenId, FixedPageTypesAndTheBookWordSearch) {
  testing_support::HeadlessApp app;
  auto h = positioned();
  h->sectionNo = 24;
  h->unitType = "song";
  h->unitNo = 1;
  h->partNo = 1;
  h->objNo = 5;
  h->state = Constants::OBJECT;
  EXPECT_EQ(h->getScreenID(), "0|1|24|song|1|1|5");
  // The word search of the book menu ignores the deeper position.
  h->state = Constants::BOOK_WORDSEARCH;
  EXPECT_EQ(h->getScreenID(), "0|1|WS");
}

TEST(ScreenId, AStateOutsideTheTableHasNoIdentifier) {
  testing_support::HeadlessApp app;
  auto h = positioned();
  for (int state : {0, 12, -1}) {
    h->state = ScreenState{state};
    app.traces().clear();
    EXPECT_FALSE(h->getScreenID().has_value()) << "state " << state;
    EXPECT_EQ(app.traces().count("get ScreenID Error."), 1u);
  }
}
