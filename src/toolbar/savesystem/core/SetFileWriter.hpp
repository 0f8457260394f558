#pragma once
// The files of one set folder, written all or nothing. Both files are written in full
// to temporaries in the set folder ("images.bmd.new", "data.xml.new") and flushed;
// then images.bmd and then data.xml are renamed into place and the folder is flushed.
// recoverFolder (run by every scan) finishes a write that a crash cut off after both
// temporaries were complete, and drops the temporaries of one cut off before, so the
// set on disk is always the old one or the new one.
//
// Stored files are outside input: every read is bounded by a size limit. Everything
// here is thread-safe and silent (what is to be traced is returned).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Bytes.hpp"

namespace ebook::toolbar {

class SetFileWriter {
 public:
  static constexpr const char* DATA_FILE = "data.xml";
  static constexpr const char* IMAGES_FILE = "images.bmd";
  static constexpr const char* TEMPORARY_SUFFIX = ".new";
  static constexpr std::size_t MAX_DATA_BYTES = std::size_t{16} << 20;
  static constexpr std::size_t MAX_IMAGE_BYTES = std::size_t{64} << 20;

  // The steps of writing a set's files, in order. Tests stop a write after one of them
  // (bytes: how much of the file is written at a Part step), as a crash would.
  enum class WriteStep { FolderMade, ImagesPart, ImagesWritten, DataPart, DataWritten, ImagesRenamed, DataRenamed, Flushed };
  // Test seam: when it answers true the write stops there and leaves the files as
  // they are. Runs on the worker thread.
  static inline std::function<bool(WriteStep, std::size_t bytes)> faultHook;

  // A whole file, or none when it is missing, unreadable or larger than the limit.
  static std::optional<engine::Bytes> readWhole(const std::filesystem::path& path, std::size_t limit);
  // Writes both files of a set as described above; false with the reason when it fails
  // (the old files then stay as they were).
  static bool writeSetFiles(const std::filesystem::path& folder, const std::string& data, engine::ByteView images,
                            std::string* error = nullptr);
  // Finishes or drops what an interrupted write left in a set folder; trace lines.
  static std::vector<std::string> recoverFolder(const std::filesystem::path& folder);

  // The suffix of a set's files moved aside: "data.xml.old", then ".old2", ".old3"...
  static constexpr const char* ASIDE_SUFFIX = ".old";
  // Moves the set's two files (those there are) aside under the first suffix free for
  // both, which no scan, load or recovery reads, so that a write into the folder loses
  // nothing. The new names, in the list; false with the reason when a move fails (what
  // was moved stays moved, nothing is written over).
  static bool setAside(const std::filesystem::path& folder, std::vector<std::string>& moved, std::string* error = nullptr);
};

}  // namespace ebook::toolbar
