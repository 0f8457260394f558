#pragma once
// The note the generator leaves in the folder it wrote: the hash of what it wrote and
// the list of its files. A later run with the same hash and every file still there has
// nothing to do; a run with new declarations removes the files that are no longer
// declared (only files the note lists, never anything else in the folder).
#include <string>
#include <vector>

namespace ebook {

class GenerationStamp {
 public:
  static constexpr const char* kFileName = ".demo-assets-stamp";

  std::string hash;
  std::vector<std::string> files;  // relative to the folder

  // False when there is no readable note.
  bool read(const std::string& folder);
  bool write(const std::string& folder, std::string& error) const;
  // Same hash and every listed file present.
  bool upToDate(const std::string& folder, const std::string& expectedHash) const;
};

}  // namespace ebook
