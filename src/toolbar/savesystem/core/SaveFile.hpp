#pragma once
// Keeps the annotation sets on disk. The save folder is, in the documents folder, a
// folder named by the publisher title and " Data", holding one named by the book
// title; each set is a folder there named by the set, holding "data.xml" (its screens
// and elements) and "images.bmd" (its strokes: a zlib stream of one AMF3 object that
// maps element identifiers to {guid, data}, data being the AMF3 bytes of one stroke
// record).
//
// A save is all or nothing. Both files are written in full to temporaries in the set
// folder ("images.bmd.new", "data.xml.new") and flushed; then images.bmd and then
// data.xml are renamed into place and the folder is flushed. A scan (at start and
// after every save) finishes a save that a crash cut off after both temporaries were
// complete, and drops the temporaries of one cut off before, so the set on disk is
// always the old one or the new one.
//
// The set table is keyed by folder name and built anew by each scan; a set takes its
// folder's name. New names follow stricter rules than the folders already there: not
// empty, not "." or "..", none of "/", "\", ":" and no control character, at most 255
// bytes, no trailing space or dot. A folder that exists is listed, loaded and deleted
// whatever its name. A typed name means the set of exactly that name, else the only
// set whose name differs from it in letter case alone.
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
#include "toolbar/savesystem/data/interfaces/IUserData.hpp"
#include "toolbar/savesystem/interfaces/ISaveFile.hpp"

namespace ebook::toolbar {

class SaveFile : public ISaveFile, public std::enable_shared_from_this<SaveFile> {
 public:
  static constexpr const char* DATA_FILE = "data.xml";
  static constexpr const char* IMAGES_FILE = "images.bmd";
  static constexpr const char* TEMPORARY_SUFFIX = ".new";
  static constexpr const char* FOLDER_SUFFIX = " Data";
  static constexpr std::size_t MAX_DATA_BYTES = std::size_t{16} << 20;
  static constexpr std::size_t MAX_IMAGE_BYTES = std::size_t{64} << 20;
  static constexpr std::size_t MAX_POINTS_PER_LOAD = 1000000;
  static constexpr std::size_t MAX_NAME_BYTES = 255;
  static constexpr double MERGE_WRITE_DELAY = 0.1;

  // The messages the windows show under the name field.
  static constexpr const char* MSG_EMPTY = "Type a name for the set.";
  static constexpr const char* MSG_BAD_SIGN = "A name cannot hold / \\ : or a tab.";
  static constexpr const char* MSG_TOO_LONG = "This name is too long.";
  static constexpr const char* MSG_TRAILING = "A name cannot end with a space or a dot.";
  static constexpr const char* MSG_DOTS = "This name cannot be used.";
  static constexpr const char* MSG_AMBIGUOUS = "Two sets have this name in other letters. Type one exactly.";
  static constexpr const char* MSG_SAVE_FAILED = "The set could not be saved.";
  static constexpr const char* MSG_MERGE_UNREADABLE = "The saved set cannot be read, so nothing was saved.";
  static constexpr const char* MSG_NO_SET = "There is no set with this name.";
  static constexpr const char* MSG_LOAD_FAILED = "The set could not be loaded.";
  static constexpr const char* MSG_DELETE_FAILED = "The set could not be deleted.";

  struct ImageEntry {
    std::string guid;
    engine::Bytes data;
  };
  using ImageLibrary = std::map<std::string, ImageEntry>;

  // The steps of writing a set's files, in order. Tests stop a write after one of them
  // (bytes: how much of the file is written at a Part step), as a crash would.
  enum class WriteStep { FolderMade, ImagesPart, ImagesWritten, DataPart, DataWritten, ImagesRenamed, DataRenamed, Flushed };
  // Test seam: when it answers true the write stops there and leaves the files as
  // they are. Runs on the worker thread.
  static inline std::function<bool(WriteStep, std::size_t bytes)> faultHook;

  ~SaveFile() override;

  void init(const std::string& bookTitle, const std::string& companyTitle) override;
  void saveBook(IBookPtr book, const std::string& name, Done done = {}) override;
  void loadBook(const std::string& name, Done done = {}) override;
  void deleteBook(const std::string& name, Done done = {}) override;
  std::optional<std::string> findSet(const std::string& name) const override;
  bool busy() const override { return _busy > 0; }

  // A name that a new set may take: the empty text, else the message that refuses it.
  static std::string refusal(const std::string& name);
  // A name that may become a folder name at all (the rules of the older windows).
  static bool isPlainName(const std::string& name);
  // A title made into a plain folder name.
  static std::string safeFolderName(const std::string& title);
  // Letter case folded, for comparing names (ASCII, Latin-1, Greek and Cyrillic).
  static std::string foldCase(const std::string& name);
  // The names of the table that differ from the name in letter case alone (or not at all).
  static std::vector<std::string> caseMatches(const IUserData& table, const std::string& name);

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
  static std::optional<ImageLibrary> decodeImages(engine::ByteView bytes);
  // A whole file, or none when it is missing, unreadable or larger than the limit.
  static std::optional<engine::Bytes> readWhole(const std::filesystem::path& path, std::size_t limit);

  // The file work itself; thread-safe and silent (what is to be traced is returned).
  // Writes both files of a set as described above; false with the reason when it fails
  // (the old files then stay as they were).
  static bool writeSetFiles(const std::filesystem::path& folder, const std::string& data, engine::ByteView images,
                            std::string* error = nullptr);
  // Finishes or drops what an interrupted save left in a set folder; trace lines.
  static std::vector<std::string> recoverFolder(const std::filesystem::path& folder);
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
  void writeSet(const IBookPtr& book, const std::string& name, Done done);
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
