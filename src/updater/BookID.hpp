#pragma once
// A book's identity and version: the running book's from its application descriptor,
// or an entry of the update feed.
#include <string>

#include "engine/host/Host.hpp"

namespace ebook::updater {

class BookID {
 public:
  BookID(std::string id, std::string version, std::string uuid, std::string isbn, std::string autoURL = "",
         std::string winURL = "", std::string macURL = "", std::string changes = "", std::string autoLabel = "Automatic",
         std::string manualLabel = "Manual", std::string skipLabel = "Skip", std::string executable = "");
  static BookID fromAppDescriptor(const engine::ApplicationDescriptor& descriptor, const std::string& uuid,
                                  const std::string& isbn);

  const std::string& id() const { return _id; }
  const std::string& version() const { return _version; }
  const std::string& uuid() const { return _uuid; }
  const std::string& isbn() const { return _isbn; }
  const std::string& autoURL() const { return _autoURL; }
  const std::string& winURL() const { return _winURL; }
  const std::string& macURL() const { return _macURL; }
  const std::string& changes() const { return _changes; }
  const std::string& autoLabel() const { return _autoLabel; }
  const std::string& manualLabel() const { return _manualLabel; }
  const std::string& skipLabel() const { return _skipLabel; }
  // The program file's name, with ".exe" on Windows.
  std::string executable() const;
  std::string toString() const;

 private:
  std::string _id, _version, _uuid, _isbn, _autoURL, _winURL, _macURL, _changes, _autoLabel, _manualLabel, _skipLabel,
      _executable;
};

}  // namespace ebook::updater
