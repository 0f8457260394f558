/*
 * Holds the identity of a book and decides whether an update entry belongs to it and is newer.
 * Records come from the application descriptor or from the book elements of the update list.
 * existsInVector finds the entry that matches a book through compare, and isNewerVersion then
 * weighs an offered version text against the record's own. The helpers at the top split and read
 * version parts and take the change text out of an element. The fields are set in the constructor,
 * which also traces the record.
 */
#include "updater/BookID.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Trace.hpp"
#include "engine/io/Xml.hpp"
#include "updater/OS.hpp"

namespace ebook::updater {

namespace {

std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  auto b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

// Gives at least one part, and empty parts are kept: 1..2 gives 1, an empty text and 2.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at each position without moving on, and the loop would not
  // end.
  if (separator.empty()) return {text};
  std::size_t from = 0;
  while (true) {
    auto at = text.find(separator, from);
    if (at == std::string::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
}

// A part as a number: blanks around it ignored, empty is 0, anything but a plain
// decimal number is none (NaN).
double partValue(const std::string& part) {
  const std::string t = trimmed(part);
  if (t.empty()) return 0;
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  // strtod also reads words such as inf and nan, so a digit or a point must come first after the
  // sign.
  if (i >= t.size() || !(std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) return std::nan("");
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // A part such as 12b leaves the b unread, and a number too large becomes infinity; both count as
  // no number.
  if (!end || *end != '\0' || !std::isfinite(v)) return std::nan("");
  return v;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// The change text: the element's text, or its inner markup when it holds elements.
std::string contentOf(const pugi::xml_node& element) {
  // One element among the direct children is enough to choose the markup branch. Plain text comes
  // out with its entities decoded, while print writes them escaped again.
  bool markup = false;
  for (auto c : element.children())
    if (c.type() == pugi::node_element) markup = true;
  std::string out;
  if (!markup) {
    for (auto c : element.children())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  } else {
    std::ostringstream s;
    for (auto c : element.children()) c.print(s, "", pugi::format_raw);
    out = s.str();
  }
  return trimmed(out);
}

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
  // The parameters have been moved from by now, so the trace reads the fields.
  engine::trace(toString());
}

BookID BookID::fromXML(const pugi::xml_node& e) {
  auto a = [&e](const char* name) { return engine::xml::attributeText(e, name); };
  // The arguments are all strings, so a swapped pair would still compile; keep the constructor's
  // order. A label the entry lacks stays empty, as the constructor's defaults fill in only for
  // arguments left out.
  return BookID(a("id"), a("version"), a("uuid"), a("isbn"), a("autoURL"), a("winURL"), a("macURL"), contentOf(e),
                a("autoLabel"), a("manualLabel"), a("skipLabel"), "");
}

BookID BookID::fromAppDescriptor(const engine::ApplicationDescriptor& d, const std::string& uuid, const std::string& isbn) {
  return BookID(d.id, d.versionNumber, uuid, isbn, "", "", "", "", "Automatic", "Manual", "Skip", d.filename);
}

std::vector<BookID> BookID::vectorFromXML(const pugi::xml_node& document) {
  std::vector<BookID> list;
  pugi::xml_node root = document;
  // For a whole document the first element is the root, past any declaration or comment; an
  // element passed in is used as the root itself.
  if (document.type() == pugi::node_document) root = document.find_child([](const pugi::xml_node& n) {
    return n.type() == pugi::node_element;
  });
  for (const auto& book : engine::xml::children(root, "book")) list.push_back(fromXML(book));
  return list;
}

std::optional<BookID> BookID::existsInVector(const BookID& book, const std::vector<BookID>& list) {
  // With the default flags id, uuid and isbn must all agree. The result is a copy, so it does not
  // depend on the list.
  for (const auto& entry : list)
    if (entry.compare(book)) return entry;
  return std::nullopt;
}

bool BookID::compare(const BookID& book, bool compareID, bool compareUUID, bool compareISBN) const {
  // The flags give a number, not a choice of fields: with two set, any two equal fields are
  // enough. Two empty fields count as equal, and with no flag set any two records match.
  const int wanted = int(compareID) + int(compareUUID) + int(compareISBN);
  const int equal = int(_id == book._id) + int(_uuid == book._uuid) + int(_isbn == book._isbn);
  return equal >= wanted;
}

bool BookID::isNewerVersion(const std::string& offered, const std::string& seperator) const {
  std::vector<std::string> theirs = split(offered, seperator);
  std::vector<std::string> ours = split(_version, seperator);
  // An offered text such as beta, a single part that is no number, counts as 0 and so is older
  // than 1.2.
  if (theirs.size() == 1 && (trimmed(theirs[0]).empty() || std::isnan(partValue(theirs[0])))) theirs[0] = "0";
  if (ours.size() == 1 && trimmed(ours[0]).empty()) ours[0] = "0";
  const std::size_t n = std::max(theirs.size(), ours.size());
  // Padding makes 1.2 and 1.2.0 equal.
  theirs.resize(n, "0");
  ours.resize(n, "0");

  std::vector<int> results;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = partValue(theirs[i]), b = partValue(ours[i]);
    // A part that is no number leaves the decision to the later ones: 1.x.5 offered against 1.3.4
    // gives 0, 0, 1 and is newer.
    results.push_back(std::isnan(a) || std::isnan(b) ? 0 : a > b ? 1 : a < b ? -1 : 0);
  }
  bool newer = false;
  // The first difference decides: 2.0 against 1.9 gives 1, -1 and is newer. Parts compare as
  // numbers, so 1.10 is newer than 1.9.
  for (int r : results)
    if (r != 0) {
      newer = r > 0;
      break;
    }

  std::string list;
  for (std::size_t i = 0; i < results.size(); ++i) list += (i ? "," : "") + std::to_string(results[i]);
  engine::trace("compareVersionsArray = ", list);
  engine::trace("Current Version:", joined(ours, seperator), "(", _version, ")\tinput version:", joined(theirs, seperator),
                "(", offered, ")\tisNewer:", newer ? "true" : "false");
  return newer;
}

// The suffix is added on each call and not stored, so toString shows the bare name.
std::string BookID::executable() const { return OS::getOS() == OS::WINDOWS ? _executable + ".exe" : _executable; }

std::string BookID::toString() const {
  return "BookID, id:" + _id + ", version:" + _version + ", uuid:" + _uuid + ", isbn:" + _isbn + ",\n\tautoURL:" + _autoURL +
         ",\n\twinURL:" + _winURL + ",\n\tmacURL:" + _macURL + ",\n\tchanges:" + _changes + ",\n\tautoLabel:" + _autoLabel +
         ",manualLabel:" + _manualLabel + ",skipLabel:" + _skipLabel + ",executable:" + _executable;
}

}  // namespace ebook::updater
