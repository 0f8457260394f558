#pragma once
// The file layer of the annotation store: one folder per annotation set in the save
// folder, each with "data.xml" and "images.bmd". Saves, loads and deletes run off the
// event thread; each reports its outcome when it has ended, on the event thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolbar/savesystem/data/interfaces/IBook.hpp"

namespace ebook::toolbar {

// How a save, load or delete ended: a one-line message for the teacher when it failed,
// or when it succeeded with something the teacher should know.
struct FileOutcome {
  bool ok = true;
  std::string message;
};

class ISaveFile {
 public:
  using Done = std::function<void(const FileOutcome&)>;
  virtual ~ISaveFile() = default;
  virtual void init(const std::string& bookTitle, const std::string& companyTitle) = 0;
  virtual void saveBook(IBookPtr book, const std::string& name, Done done = {}) = 0;
  virtual void loadBook(const std::string& name, Done done = {}) = 0;
  virtual void deleteBook(const std::string& name, Done done = {}) = 0;
  // The set of the table that a typed name means: the one of exactly that name, else
  // the only one whose name differs from it in letter case alone.
  virtual std::optional<std::string> findSet(const std::string& name) const = 0;
  // A save, load or delete has been started and has not ended yet.
  virtual bool busy() const = 0;
};

using ISaveFilePtr = std::shared_ptr<ISaveFile>;

}  // namespace ebook::toolbar
