#pragma once
// One builder per page family, each in its family's folder: it creates the page class
// with the given number. Families whose pages have not landed build placeholder pages.
#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

UnitTypeBasePtr createUnitPage(int number);
UnitTypeBasePtr createHelloPage(int number);
UnitTypeBasePtr createPosterPage(int number);
UnitTypeBasePtr createWritingPage(int number);
UnitTypeBasePtr createSongPage(int number);
UnitTypeBasePtr createGamePage(int number);
UnitTypeBasePtr createGrammarVideoPage(int number);
UnitTypeBasePtr createCelebrationPage(int number);
UnitTypeBasePtr createRevisionPage(int number);
UnitTypeBasePtr createStarterPage(int number);
UnitTypeBasePtr createWorkPage(int number);
UnitTypeBasePtr createRevisionWorkPage(int number);
UnitTypeBasePtr createDictionaryPage(int number);

}  // namespace ebook
