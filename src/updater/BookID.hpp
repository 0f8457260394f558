#pragma once
// A book's identity and version: the running book's, from its application descriptor
// and the UUID and ISBN the start-up sequence hands over, or one entry of the update
// list. All fields are texts; an attribute the entry lacks reads as "".
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/host/Host.hpp"

namespace ebook::updater {

class BookID {
 public:
  // Writes its toString() to the debug trace.
  BookID(std::string id, std::string version, std::string uuid, std::string isbn, std::string autoURL = "",
         std::string winURL = "", std::string macURL = "", std::string changes = "", std::string autoLabel = "Automatic",
         std::string manualLabel = "Manual", std::string skipLabel = "Skip", std::string executable = "");

  // One <book> element of the update list; its content is the change text (its text,
  // or its markup when it holds elements).
  static BookID fromXML(const pugi::xml_node& element);
  static BookID fromAppDescriptor(const engine::ApplicationDescriptor& descriptor, const std::string& uuid,
                                  const std::string& isbn);
  // The records of every <book> child of the document element, in document order.
  static std::vector<BookID> vectorFromXML(const pugi::xml_node& document);
  // The first record of the list that compare(book) accepts.
  static std::optional<BookID> existsInVector(const BookID& book, const std::vector<BookID>& list);

  // Counts the flags set (k) and the fields among id, uuid and isbn that are equal in
  // both records (m, all three counted whatever the flags): they match when m >= k.
  bool compare(const BookID& book, bool compareID = true, bool compareUUID = true, bool compareISBN = true) const;
  // Whether `version` is newer than this record's version: dotted numbers compared
  // part by part, missing parts 0, a part that is no number equal to anything.
  bool isNewerVersion(const std::string& version, const std::string& seperator = ".") const;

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
  // The program file's name, with ".exe" when the running system is Windows.
  std::string executable() const;
  std::string toString() const;

 private:
  std::string _id, _version, _uuid, _isbn, _autoURL, _winURL, _macURL, _changes, _autoLabel, _manualLabel, _skipLabel,
      _executable;
};

}  // namespace ebook::updater
