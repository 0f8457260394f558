/*
 * Reads, writes and checks a small text note: a fixed header line, one "hash " line, then a "file
 * " line per path. The reader and writer share these prefixes and the header, so a change to the
 * format must be made in both. The check works on the fields in memory, so they must be filled by
 * a read first.
 */
#include "demo/GenerationStamp.hpp"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace ebook {
namespace {
const char* kHeader = "ebook-demo-assets stamp 1";
}

bool GenerationStamp::read(const std::string& folder) {
  // Old contents go first, so a failed open or a foreign header leaves both fields empty.
  hash.clear();
  files.clear();
  std::ifstream in(fs::path(folder) / kFileName);
  if (!in) return false;
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  while (std::getline(in, line)) {
    // The prefix with its space is five characters, hence substr(5); lines with other prefixes are
    // skipped.
    if (line.rfind("hash ", 0) == 0)
      hash = line.substr(5);
    else if (line.rfind("file ", 0) == 0)
      files.push_back(line.substr(5));
  }
  return !hash.empty();
}

bool GenerationStamp::write(const std::string& folder, std::string& error) const {
  // Written beside and renamed into place, so a run cut short never leaves half a note.
  fs::path target = fs::path(folder) / kFileName;
  fs::path part = target;
  part += ".part";
  {
    // The inner block closes the stream before the rename, which some platforms refuse on an open
    // file.
    std::ofstream out(part, std::ios::trunc);
    if (!out) {
      error = "cannot write " + part.string();
      return false;
    }
    out << kHeader << "\nhash " << hash << "\n";
    for (const auto& f : files) out << "file " << f << "\n";
    if (!out.flush()) {
      error = "cannot write " + part.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(part, target, ec);
  if (ec) {
    error = "cannot write " + target.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool GenerationStamp::upToDate(const std::string& folder, const std::string& expectedHash) const {
  // An empty hash never counts as a match, even against an empty expected one. Beyond that only
  // the files' presence is tested, not their contents.
  if (hash.empty() || hash != expectedHash) return false;
  std::error_code ec;
  for (const auto& f : files)
    if (!fs::is_regular_file(fs::path(folder) / f, ec)) return false;
  return true;
}

}  // namespace ebook
