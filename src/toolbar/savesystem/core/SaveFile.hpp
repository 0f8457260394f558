#pragma once
// Keeps the annotation sets on disk. The save folder is, in the documents folder, a
// folder named by the publisher title and " Data", holding one named by the book
// title; each set is a folder there named by the set, holding "data.xml" (its screens
// and elements, SetDataCodec) and "images.bmd" (its strokes, SetImageCodec).
//
// A save is all or nothing (SetFileWriter); a scan (at start and after every save)
// finishes or drops what a save cut off by a crash left, so the set on disk is always
// the old one or the new one. A save of a set the table does not list into a folder
// that holds set files (ones the scan left out as unreadable) first moves them aside
// ("data.xml.old", "images.bmd.old"), so nothing is written over, and says so.
//
// The set table is keyed by folder name and built anew by each scan; a set takes its
// folder's name, under the rules of SetNames.
//
// The file work runs on one worker thread (FileWorker): it gets the text and bytes
// already made, or copies of records, and its results come back on the event thread.
//
// Stored files are outside input: reads are bounded (MAX_DATA_BYTES, MAX_IMAGE_BYTES,
// the zlib and AMF3 limits, MAX_POINTS_PER_LOAD), numbers are taken only when finite,
// box sizes and font sizes are kept within what the toolbar can show, and a set that
// cannot be read is left out with a trace.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Bytes.hpp"
#include "toolbar/savesystem/core/FileWorker.hpp"
#include "toolbar/savesystem/core/SetDataCodec.hpp"
#include "toolbar/savesystem/core/SetFileWriter.hpp"
#include "toolbar/savesystem/core/SetImageCodec.hpp"
#include "toolbar/savesystem/core/SetNames.hpp"
#include "toolbar/savesystem/data/interfaces/IUserData.hpp"
#include "toolbar/savesystem/interfaces/ISaveFile.hpp"

namespace ebook::toolbar {

class SaveFile : public ISaveFile, public std::enable_shared_from_this<SaveFile> {
 public:
  static constexpr const char* DATA_FILE = SetFileWriter::DATA_FILE;
  static constexpr const char* IMAGES_FILE = SetFileWriter::IMAGES_FILE;
  static constexpr const char* TEMPORARY_SUFFIX = SetFileWriter::TEMPORARY_SUFFIX;
  static constexpr const char* FOLDER_SUFFIX = " Data";
  static constexpr std::size_t MAX_DATA_BYTES = SetFileWriter::MAX_DATA_BYTES;
  static constexpr std::size_t MAX_IMAGE_BYTES = SetFileWriter::MAX_IMAGE_BYTES;
  static constexpr std::size_t MAX_POINTS_PER_LOAD = 1000000;
  static constexpr std::size_t MAX_NAME_BYTES = SetNames::MAX_NAME_BYTES;
  static constexpr double MERGE_WRITE_DELAY = 0.1;

  // The messages the windows show under the name field.
  static constexpr const char* MSG_EMPTY = SetNames::MSG_EMPTY;
  static constexpr const char* MSG_BAD_SIGN = SetNames::MSG_BAD_SIGN;
  static constexpr const char* MSG_TOO_LONG = SetNames::MSG_TOO_LONG;
  static constexpr const char* MSG_TRAILING = SetNames::MSG_TRAILING;
  static constexpr const char* MSG_DOTS = SetNames::MSG_DOTS;
  static constexpr const char* MSG_AMBIGUOUS = "Two sets have this name in other letters. Type one exactly.";
  static constexpr const char* MSG_SAVE_FAILED = "The set could not be saved.";
  // A save that succeeded but found old files it could not read in the folder.
  static constexpr const char* MSG_KEPT_ASIDE = "Saved. The unreadable old files were kept aside.";
  static constexpr const char* MSG_MERGE_UNREADABLE = "The saved set cannot be read, so nothing was saved.";
  static constexpr const char* MSG_NO_SET = "There is no set with this name.";
  static constexpr const char* MSG_LOAD_FAILED = "The set could not be loaded.";
  static constexpr const char* MSG_DELETE_FAILED = "The set could not be deleted.";

  using ImageEntry = SetImageCodec::ImageEntry;
  using ImageLibrary = SetImageCodec::ImageLibrary;

  using WriteStep = SetFileWriter::WriteStep;
  // The writer's test seam, under the store's name.
  static inline std::function<bool(WriteStep, std::size_t bytes)>& faultHook = SetFileWriter::faultHook;

  ~SaveFile() override;

  void init(const std::string& bookTitle, const std::string& companyTitle) override;
  void saveBook(IBookPtr book, const std::string& name, Done done = {}) override;
  void loadBook(const std::string& name, Done done = {}) override;
  void deleteBook(const std::string& name, Done done = {}) override;
  std::optional<std::string> findSet(const std::string& name) const override;
  bool busy() const override { return _busy > 0; }

  // The name rules (SetNames), under the store's name.
  static std::string refusal(const std::string& name) { return SetNames::refusal(name); }
  static bool isPlainName(const std::string& name) { return SetNames::isPlainName(name); }
  static std::string safeFolderName(const std::string& title) { return SetNames::safeFolderName(title); }
  static std::string foldCase(const std::string& name) { return SetNames::foldCase(name); }
  static std::vector<std::string> caseMatches(const IUserData& table, const std::string& name) {
    return SetNames::caseMatches(table, name);
  }

  const std::filesystem::path& saveFolder() const { return _saveFolder; }
  const ImageLibrary& imgLibrary() const { return _imgLibrary; }
  bool loadPending() const { return _pendingLoad.has_value(); }
  bool mergePending() const { return _pendingMerge != nullptr; }
  const FileWorkerPtr& worker() const { return _worker; }

  // The codecs of the two files (tests read and write files with them too).
  std::string encodeBook(const IBook& book);
  // None when the text is not a set.
  IBookPtr decodeBook(const std::string& xmlText, bool forLoad, std::size_t* pointsLeft = nullptr) const;
  std::optional<engine::Bytes> encodeImages(const IBook& book) const;
  // None when the bytes are not an image map (after inflating, when they are a zlib stream).
  static std::optional<ImageLibrary> decodeImages(engine::ByteView bytes) { return SetImageCodec::decode(bytes); }

  // The file work itself (SetFileWriter); thread-safe and silent.
  static std::optional<engine::Bytes> readWhole(const std::filesystem::path& path, std::size_t limit) {
    return SetFileWriter::readWhole(path, limit);
  }
  static bool writeSetFiles(const std::filesystem::path& folder, const std::string& data, engine::ByteView images,
                            std::string* error = nullptr) {
    return SetFileWriter::writeSetFiles(folder, data, images, error);
  }
  static std::vector<std::string> recoverFolder(const std::filesystem::path& folder) {
    return SetFileWriter::recoverFolder(folder);
  }
  struct Scan {
    std::map<std::string, IBookPtr> books;
    std::vector<std::string> traces;
  };
  static Scan scanFolder(const std::filesystem::path& saveFolder);

 private:
  struct PendingMerge;
  void startScan(std::function<void()> then = {});
  void mergeBookFile(const IBookPtr& book, const std::string& name, Done done);
  void writeMerge(const std::shared_ptr<PendingMerge>& merge);
  // listed: the set is one of the table's (a merge); else files the folder holds are
  // moved aside first.
  void writeSet(const IBookPtr& book, const std::string& name, bool listed, Done done);
  // Ends an operation counted in _busy and reports its outcome.
  void end(const Done& done, FileOutcome outcome);
  std::filesystem::path setFolder(const std::string& name) const { return _saveFolder / name; }

  std::string _bookTitle, _companyTitle;
  std::filesystem::path _saveFolder;
  ImageLibrary _imgLibrary;
  std::optional<std::string> _pendingLoad;
  std::shared_ptr<PendingMerge> _pendingMerge;
  int _busy = 0;
  FileWorkerPtr _worker;
};

using SaveFilePtr = std::shared_ptr<SaveFile>;

}  // namespace ebook::toolbar
