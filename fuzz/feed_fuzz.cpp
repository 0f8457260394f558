// Reads arbitrary text as the update list the maker's server sends: every entry is
// read, matched against this book and its version compared, as the update check does.
#include <string_view>

#include "engine/io/Xml.hpp"
#include "updater/BookID.hpp"

using namespace ebook::updater;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const BookID book("brightsteps1", "1.2.0", "5f0c2e91-4b7d-4a60-9c3e-1d8b2a7f6e05", "978-4410-872-15-6");
  auto doc = engine::xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!doc) return 0;
  auto list = BookID::vectorFromXML(*doc);
  for (const auto& entry : list) {
    book.compare(entry);
    book.isNewerVersion(entry.version());
    entry.executable();
  }
  if (auto found = BookID::existsInVector(book, list)) book.isNewerVersion(found->version());
  return 0;
}
