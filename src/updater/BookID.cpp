#include "updater/BookID.hpp"

#include "engine/core/Trace.hpp"

namespace ebook::updater {

namespace {
bool onWindows() { return engine::Host::instance().osName().rfind("Win", 0) == 0; }
}  // namespace

BookID::BookID(std::string id, std::string version, std::string uuid, std::string isbn, std::string autoURL, std::string winURL,
               std::string macURL, std::string changes, std::string autoLabel, std::string manualLabel, std::string skipLabel,
               std::string executable)
    : _id(std::move(id)),
      _version(std::move(version)),
      _uuid(std::move(uuid)),
      _isbn(std::move(isbn)),
      _autoURL(std::move(autoURL)),
      _winURL(std::move(winURL)),
      _macURL(std::move(macURL)),
      _changes(std::move(changes)),
      _autoLabel(std::move(autoLabel)),
      _manualLabel(std::move(manualLabel)),
      _skipLabel(std::move(skipLabel)),
      _executable(std::move(executable)) {
  engine::trace(toString());
}

BookID BookID::fromAppDescriptor(const engine::ApplicationDescriptor& d, const std::string& uuid, const std::string& isbn) {
  return BookID(d.id, d.versionNumber, uuid, isbn, "", "", "", "", "Automatic", "Manual", "Skip", d.filename);
}

std::string BookID::executable() const { return onWindows() ? _executable + ".exe" : _executable; }

std::string BookID::toString() const {
  return "BookID { id:" + _id + ", version:" + _version + ", uuid:" + _uuid + ", isbn:" + _isbn + ", executable:" + _executable +
         " }";
}

}  // namespace ebook::updater
