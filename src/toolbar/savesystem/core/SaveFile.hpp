#pragma once
// Keeps the annotation sets on disk. The save folder is, in the documents folder, a
// folder named by the publisher title and " Data", holding one named by the book
// title; each set is a folder there named by the set, holding "data.xml" (its screens
// and elements) and "images.bmd" (its strokes: a zlib stream of one AMF3 object that
// maps element identifiers to {guid, data}, data being the AMF3 bytes of one stroke
// record).
//
// Names become folder names only in a safe form. A set name is used only when it is a
// plain folder name: not empty, none of "/", "\", ":" and NUL, and neither "." nor
// "..". The two titles are made plain the same way (those characters become "_"),
// so every folder stays inside its parent.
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

#include "engine/io/Bytes.hpp"
#include "toolbar/savesystem/interfaces/ISaveFile.hpp"

namespace ebook::toolbar {

class SaveFile : public ISaveFile, public std::enable_shared_from_this<SaveFile> {
 public:
  static constexpr const char* DATA_FILE = "data.xml";
  static constexpr const char* IMAGES_FILE = "images.bmd";
  static constexpr const char* FOLDER_SUFFIX = " Data";
  static constexpr std::size_t MAX_DATA_BYTES = std::size_t{16} << 20;
  static constexpr std::size_t MAX_IMAGE_BYTES = std::size_t{64} << 20;
  static constexpr std::size_t MAX_POINTS_PER_LOAD = 1000000;
  static constexpr double MERGE_WRITE_DELAY = 0.1;

  struct ImageEntry {
    std::string guid;
    engine::Bytes data;
  };

  void init(const std::string& bookTitle, const std::string& companyTitle) override;
  void saveBook(IBookPtr book, const std::string& name) override;
  void loadBook(const std::string& name) override;
  void deleteBook(const std::string& name) override;

  // A set name that may become a folder name.
  static bool isPlainName(const std::string& name);
  // A title made into a plain folder name.
  static std::string safeFolderName(const std::string& title);

  const std::filesystem::path& saveFolder() const { return _saveFolder; }
  const std::map<std::string, ImageEntry>& imgLibrary() const { return _imgLibrary; }
  bool loadPending() const { return _pendingLoad.has_value(); }
  bool mergePending() const { return _pendingMerge != nullptr; }

  // The codecs of the two files (tests read and write files with them too).
  std::string encodeBook(const IBook& book);
  // None when the text is not a set.
  IBookPtr decodeBook(const std::string& xmlText, bool forLoad, std::size_t* pointsLeft = nullptr) const;
  std::optional<engine::Bytes> encodeImages(const IBook& book) const;
  // None when the bytes are not an image map (after inflating, when they are a zlib stream).
  static std::optional<std::map<std::string, ImageEntry>> decodeImages(engine::ByteView bytes);
  // A whole file, or none when it is missing, unreadable or larger than the limit.
  static std::optional<engine::Bytes> readWhole(const std::filesystem::path& path, std::size_t limit);
  static bool writeWhole(const std::filesystem::path& path, engine::ByteView bytes);

 private:
  void importUserData();
  void saveBookFile(const IBookPtr& book, const std::string& name);
  void mergeBookFile(const IBookPtr& book, const std::string& name);
  void readLater(const std::filesystem::path& path, std::size_t limit,
                 std::function<void(std::optional<engine::Bytes>)> done);
  std::filesystem::path setFolder(const std::string& name) const { return _saveFolder / name; }

  std::string _bookTitle, _companyTitle;
  std::filesystem::path _saveFolder;
  std::map<std::string, ImageEntry> _imgLibrary;
  std::optional<std::string> _pendingLoad;
  std::shared_ptr<std::pair<std::string, IBookPtr>> _pendingMerge;
};

using SaveFilePtr = std::shared_ptr<SaveFile>;

}  // namespace ebook::toolbar
