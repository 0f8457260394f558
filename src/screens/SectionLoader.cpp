/*
 * Maps section numbers to section classes and builds their screens on demand. A number becomes a
 * full class name, the name is looked up in one fixed table, and the entry found offers two
 * function handles: one creates the screen, the other returns its SectionRow without creating
 * anything. Both rowOf and load go through the same lookup, so a number missing from the table
 * yields an empty result from either.
 */
#include "screens/SectionLoader.hpp"

#include "engine/core/Trace.hpp"
#include "screens/BookContainer.hpp"
#include "screens/parameters/sections/Section1.hpp"
#include "screens/parameters/sections/Section2.hpp"
#include "screens/parameters/sections/Section3.hpp"
#include "screens/parameters/sections/Section4.hpp"
#include "screens/parameters/sections/Section5.hpp"
#include "screens/parameters/sections/Section6.hpp"
#include "screens/parameters/sections/Section7.hpp"
#include "screens/parameters/sections/Section8.hpp"
#include "screens/parameters/sections/Section9.hpp"
#include "screens/parameters/sections/Section10.hpp"
#include "screens/parameters/sections/Section11.hpp"
#include "screens/parameters/sections/Section12.hpp"
#include "screens/parameters/sections/Section13.hpp"
#include "screens/parameters/sections/Section14.hpp"
#include "screens/parameters/sections/Section15.hpp"
#include "screens/parameters/sections/Section16.hpp"
#include "screens/parameters/sections/Section17.hpp"
#include "screens/parameters/sections/Section18.hpp"
#include "screens/parameters/sections/Section19.hpp"
#include "screens/parameters/sections/Section20.hpp"
#include "screens/parameters/sections/Section21.hpp"
#include "screens/parameters/sections/Section22.hpp"
#include "screens/parameters/sections/Section23.hpp"
#include "screens/parameters/sections/Section24.hpp"
#include "screens/parameters/sections/Section25.hpp"
#include "screens/parameters/sections/Section26.hpp"
#include "screens/parameters/sections/Section27.hpp"
#include "screens/parameters/sections/Section45.hpp"

namespace ebook {

namespace {
// T must be constructible from (int, bool), have an init() and a static row() returning
// SectionRow, and convert to SectionContainer through a shared pointer. A class that lacks one of
// these fails to compile here, not when the section is opened.
template <class T>
SectionLoader::Entry entry(int number) {
  return {SectionLoader::fullName(number), number,
          [](int num, bool shapeVisible) -> std::shared_ptr<SectionContainer> {
            // Creation has two steps: init() runs only once a shared_ptr owns the object, because
            // shared_from_this cannot work inside a constructor.
            auto s = std::make_shared<T>(num, shapeVisible);
            s->init();
            return s;
          },
          &T::row};
}
}  // namespace

// The number is appended without padding, so 7 gives "screens.Parameters.Sections.Section7". The
// entries and the lookups both build their names here, which keeps them in step.
std::string SectionLoader::fullName(int num) { return "screens.Parameters.Sections.Section" + std::to_string(num); }

const std::vector<SectionLoader::Entry>& SectionLoader::registry() {
  // Built once, on the first call, and const afterwards, so pointers into it stay valid until the
  // program ends. The numbers need not be contiguous: 45 follows 27.
  static const std::vector<Entry> entries{
      entry<Section1>(1),
      entry<Section2>(2),
      entry<Section3>(3),
      entry<Section4>(4),
      entry<Section5>(5),
      entry<Section6>(6),
      entry<Section7>(7),
      entry<Section8>(8),
      entry<Section9>(9),
      entry<Section10>(10),
      entry<Section11>(11),
      entry<Section12>(12),
      entry<Section13>(13),
      entry<Section14>(14),
      entry<Section15>(15),
      entry<Section16>(16),
      entry<Section17>(17),
      entry<Section18>(18),
      entry<Section19>(19),
      entry<Section20>(20),
      entry<Section21>(21),
      entry<Section22>(22),
      entry<Section23>(23),
      entry<Section24>(24),
      entry<Section25>(25),
      entry<Section26>(26),
      entry<Section27>(27),
      entry<Section45>(45),
  };
  return entries;
}

const SectionLoader::Entry* SectionLoader::find(const std::string& fullName) {
  // The match is exact and the first hit wins.
  for (auto& e : registry())
    if (e.fullName == fullName) return &e;
  return nullptr;
}

std::optional<SectionRow> SectionLoader::rowOf(int num) {
  if (auto* e = find(fullName(num))) return e->row();
  return std::nullopt;
}

std::shared_ptr<SectionContainer> SectionLoader::load(BookContainer& book, int num, bool shapeVisible) {
  // The lookup comes first, so an unknown number leaves the book menu untouched, its
  // sectionContainer included.
  const Entry* e = find(fullName(num));
  if (!e) {
    engine::trace("SectionLoader, no section class ", fullName(num));
    return nullptr;
  }
  auto section = e->create(num, shapeVisible);
  book.sectionContainer = section;
  book.addChild(section);
  return section;
}

}  // namespace ebook
