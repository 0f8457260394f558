#pragma once
// The file layer of the annotation store: one folder per annotation set in the save
// folder, each with "data.xml" and "images.bmd".
#include <memory>
#include <string>

#include "toolbar/savesystem/data/interfaces/IBook.hpp"

namespace ebook::toolbar {

class ISaveFile {
 public:
  virtual ~ISaveFile() = default;
  virtual void init(const std::string& bookTitle, const std::string& companyTitle) = 0;
  virtual void saveBook(IBookPtr book, const std::string& name) = 0;
  virtual void loadBook(const std::string& name) = 0;
  virtual void deleteBook(const std::string& name) = 0;
};

using ISaveFilePtr = std::shared_ptr<ISaveFile>;

}  // namespace ebook::toolbar
