#include "toolbar/savesystem/core/SaveFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "engine/io/Amf3.hpp"
#include "engine/io/Xml.hpp"
#include "engine/io/Zlib.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/Url.hpp"
#include "toolbar/savesystem/utils/GUID.hpp"

namespace ebook::toolbar {

namespace fs = std::filesystem;
namespace amf = engine::amf3;

struct SaveFile::PendingMerge {
  std::string name;
  IBookPtr book;
  Done done;
};

namespace {

constexpr double kMaxPosition = 1e6;
constexpr double kMaxBoxSize = 4096;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 205;
constexpr std::size_t kWriteChunk = std::size_t{64} << 10;

// ---- data.xml ----

// A number attribute: decimal, the empty text (or anything not finite) is 0.
double number(const pugi::xml_node& node, const char* name) {
  const char* text = node.attribute(name).value();
  if (!text || !*text) return 0;
  double v = std::strtod(text, nullptr);
  return std::isfinite(v) ? v : 0;
}

std::string text(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

bool flag(const pugi::xml_node& node, const char* name) { return text(node, name) == "true"; }

engine::Rect box(const pugi::xml_node& node) {
  return {std::clamp(number(node, "posX"), -kMaxPosition, kMaxPosition),
          std::clamp(number(node, "posY"), -kMaxPosition, kMaxPosition),
          std::clamp(number(node, "width"), 0.0, kMaxBoxSize), std::clamp(number(node, "height"), 0.0, kMaxBoxSize)};
}

void setNumber(pugi::xml_node& node, const char* name, double v) {
  node.append_attribute(name).set_value(GUID::shortestNumber(v).c_str());
}

void setFlag(pugi::xml_node& node, const char* name, bool v) { node.append_attribute(name).set_value(v ? "true" : "false"); }

// Parses without tracing (the worker thread must not trace), repairing start tags
// that lack a blank between attributes as the XML helper does.
std::shared_ptr<pugi::xml_document> parseQuietly(std::string_view xml) {
  auto doc = std::make_shared<pugi::xml_document>();
  if (doc->load_buffer(xml.data(), xml.size(), engine::xml::kParseOptions)) return doc;
  std::string fixed = engine::xml::repairAttributeSpacing(xml);
  if (fixed.size() == xml.size()) return nullptr;
  doc = std::make_shared<pugi::xml_document>();
  if (doc->load_buffer(fixed.data(), fixed.size(), engine::xml::kParseOptions)) return doc;
  return nullptr;
}

// The set of a data.xml text; with a library, graphic elements take their stroke
// records from it (within the budget of points, when given).
IBookPtr decodeSet(std::string_view xml, const SaveFile::ImageLibrary* library, std::size_t* pointsLeft, bool* overBudget) {
  auto doc = parseQuietly(xml);
  if (!doc) return nullptr;
  pugi::xml_node root = doc->document_element();
  if (std::string(root.name()) != "book") return nullptr;
  auto book = std::make_shared<Book>(text(root, "bookName"));
  auto readElements = [&](const pugi::xml_node& pageNode, Page& page) {
    for (pugi::xml_node node : pageNode.child("pageElements").children()) {
      if (node.type() != pugi::node_element) continue;
      const std::string type = text(node, "type"), guid = text(node, "GUID");
      if (type == "Text") {
        auto t = std::make_shared<Text>(text(node, "caption"), guid, box(node), flag(node, "visible"));
        t->setFontColour(static_cast<std::uint32_t>(std::clamp(number(node, "fontColour"), 0.0, 4294967295.0)));
        t->setBackgroundColour(text(node, "backgroundColour"));
        t->setIsBold(flag(node, "isBold"));
        t->setIsItalic(flag(node, "isItalic"));
        t->setIsUnderlined(flag(node, "isUnderlined"));
        t->setFontSize(static_cast<std::uint32_t>(std::clamp(number(node, "fontSize"), kMinFontSize, kMaxFontSize)));
        page.addPageElement(t);
      } else if (type == "Url") {
        page.addPageElement(std::make_shared<Url>(text(node, "caption"), guid, box(node), flag(node, "visible")));
      } else if (type == "Graphic") {
        engine::Rect r = box(node);
        auto g = std::make_shared<GraphicElement>(nullptr, guid, text(node, "blendMode"), engine::Point(r.x, r.y));
        if (library) {
          auto it = library->find(g->guid());
          if (it != library->end()) {
            auto shape = ShapeData::decode(it->second.data);
            if (shape && pointsLeft) {
              if (shape->lines.size() > *pointsLeft) {
                shape.reset();
                if (overBudget) *overBudget = true;
              } else {
                *pointsLeft -= shape->lines.size();
              }
            }
            g->setShapeData(shape);
          }
        }
        page.addPageElement(g);
      }
    }
  };
  for (pugi::xml_node pageNode : root.child("pages").children()) {
    if (pageNode.type() != pugi::node_element) continue;
    auto page = std::make_shared<Page>(text(pageNode, "pageName"));
    readElements(pageNode, *page);
    for (pugi::xml_node annotationNode : pageNode.child("annotationPages").children()) {
      if (annotationNode.type() != pugi::node_element) continue;
      auto annotation = std::make_shared<Page>(text(annotationNode, "pageName"));
      readElements(annotationNode, *annotation);
      page->annotations().push_back(annotation);
    }
    book->addPage(page);
  }
  return book;
}

// The data.xml text of a set; the stroke records of its graphic elements go into the
// library, encoded.
std::string encodeSet(const IBook& book, SaveFile::ImageLibrary& library) {
  pugi::xml_document doc;
  auto root = doc.append_child("book");
  root.append_attribute("bookName").set_value(book.bookName().c_str());
  auto pages = root.append_child("pages");
  auto writeElements = [&library](pugi::xml_node& pageNode, const IPage& page) {
    auto elements = pageNode.append_child("pageElements");
    for (const auto& e : page.pageElements()) {
      if (!e) continue;
      auto node = elements.append_child("pageElement");
      node.append_attribute("GUID").set_value(e->guid().c_str());
      auto* g = dynamic_cast<const IGraphicElement*>(e.get());
      engine::Rect r = g ? engine::Rect() : e->rect();
      setNumber(node, "posX", r.x);
      setNumber(node, "posY", r.y);
      setNumber(node, "width", r.width);
      setNumber(node, "height", r.height);
      setFlag(node, "visible", g ? true : e->visible());
      if (auto* t = dynamic_cast<const IText*>(e.get())) {
        node.append_attribute("type").set_value("Text");
        node.append_attribute("caption").set_value(t->caption().c_str());
        node.append_attribute("fontColour").set_value(std::to_string(t->fontColour()).c_str());
        node.append_attribute("backgroundColour").set_value(t->backgroundColour().c_str());
        setFlag(node, "isBold", t->isBold());
        setFlag(node, "isItalic", t->isItalic());
        setFlag(node, "isUnderlined", t->isUnderlined());
        node.append_attribute("fontSize").set_value(std::to_string(t->fontSize()).c_str());
      } else if (auto* u = dynamic_cast<const IUrl*>(e.get())) {
        node.append_attribute("type").set_value("Url");
        node.append_attribute("caption").set_value(u->caption().c_str());
      } else if (g) {
        node.append_attribute("type").set_value("Graphic");
        node.append_attribute("blendMode").set_value(g->blendMode().c_str());
        if (!e->guid().empty() && g->shapeData()) {
          if (auto data = g->shapeData()->encode()) library[e->guid()] = SaveFile::ImageEntry{e->guid(), std::move(*data)};
        }
      }
    }
  };
  for (const auto& [name, page] : book.pages()) {
    if (!page) continue;
    auto pageNode = pages.append_child("page");
    pageNode.append_attribute("pageName").set_value(page->pageName().c_str());
    writeElements(pageNode, *page);
    auto annotations = pageNode.append_child("annotationPages");
    for (const auto& a : page->annotations()) {
      if (!a) continue;
      auto annotationNode = annotations.append_child("page");
      annotationNode.append_attribute("pageName").set_value(a->pageName().c_str());
      writeElements(annotationNode, *a);
    }
  }
  return engine::xml::toString(doc);
}

template <class F>
void forEachGraphic(const IBook& book, F&& f) {
  auto walk = [&f](const IPage& page) {
    for (const auto& e : page.pageElements())
      if (auto* g = dynamic_cast<const IGraphicElement*>(e.get())) f(*e, *g);
  };
  for (const auto& [name, page] : book.pages()) {
    if (!page) continue;
    walk(*page);
    for (const auto& a : page->annotations())
      if (a) walk(*a);
  }
}

// The images.bmd bytes of a set: an entry for each graphic element the library has.
// Written directly, as the general encoder writes the anonymous map of anonymous
// {guid, data} objects: the map's traits inline (dynamic, no sealed member), each
// entry's by reference; the member name sent inline and the guid value by reference
// to it; "guid" and "data" inline once, then by reference.
std::optional<engine::Bytes> encodeImageMap(const IBook& book, const SaveFile::ImageLibrary& library) {
  engine::Bytes out;
  out.push_back(0x0A);
  ShapeData::writeU29(out, 0x0B);
  out.push_back(0x01);  // the empty class name
  std::set<std::string> written;
  std::uint32_t strings = 0, guidName = 0, dataName = 0;
  auto named = [&](std::uint32_t& index, std::string_view name) {
    if (index) {
      ShapeData::writeU29(out, (index - 1) << 1);
    } else {
      ShapeData::writeInlineString(out, name);
      index = ++strings;
    }
  };
  bool ok = true;
  forEachGraphic(book, [&](const IPageElement& e, const IGraphicElement&) {
    auto it = library.find(e.guid());
    if (e.guid().empty() || it == library.end() || it->second.guid != e.guid() || !written.insert(e.guid()).second) return;
    if (it->second.data.size() >= (std::size_t{1} << 28) || strings >= (1u << 27)) {
      ok = false;
      return;
    }
    ShapeData::writeInlineString(out, e.guid());
    const std::uint32_t id = strings++;
    out.push_back(0x0A);
    ShapeData::writeU29(out, 0x01);  // the map's traits
    named(guidName, "guid");
    out.push_back(0x06);
    ShapeData::writeU29(out, id << 1);
    named(dataName, "data");
    out.push_back(0x0C);
    ShapeData::writeU29(out, static_cast<std::uint32_t>(it->second.data.size() << 1) | 1);
    out.insert(out.end(), it->second.data.begin(), it->second.data.end());
    out.push_back(0x01);  // end of the entry's members
  });
  if (!ok) return std::nullopt;
  out.push_back(0x01);  // end of the map's members
  // The fastest level: stroke points are doubles, which the higher levels hardly
  // shrink further, and the save should not wait on the compressor.
  return engine::zlib::compress(out, 1);
}

// A set holding the same pages: what the worker encodes while the store goes on.
// Pages and elements are not changed once they are in a set, so sharing them is safe.
std::shared_ptr<Book> snapshot(const IBook& book, const std::string& name) {
  auto copy = std::make_shared<Book>(name);
  for (const auto& [pageName, page] : book.pages())
    if (page) copy->addPage(page);
  return copy;
}

std::shared_ptr<Page> copyPage(const IPage& from) {
  auto page = std::make_shared<Page>(from.pageName());
  for (const auto& e : from.pageElements()) page->addPageElement(e);
  for (const auto& a : from.annotations())
    if (a) page->annotations().push_back(copyPage(*a));
  return page;
}

// The current set merged into the stored one: the stored screens and elements stay,
// the current set's elements replace those of the same identifier in place, new ones
// are appended; annotation pages are matched by position.
std::shared_ptr<Book> mergeSets(const IBook* stored, const IBook& current, const std::string& name) {
  auto merged = std::make_shared<Book>(name);
  if (stored)
    for (const auto& [pageName, page] : stored->pages())
      if (page) merged->addPage(copyPage(*page));
  for (const auto& [pageName, page] : current.pages()) {
    if (!page) continue;
    IPagePtr target = merged->getPage(page->pageName());
    if (!target) {
      merged->addPage(copyPage(*page));
      continue;
    }
    for (const auto& e : page->pageElements()) target->addPageElement(e);
    const auto& annotations = page->annotations();
    for (std::size_t i = 0; i < annotations.size(); ++i) {
      if (!annotations[i]) continue;
      if (i >= target->annotations().size()) {
        target->annotations().push_back(copyPage(*annotations[i]));
      } else {
        for (const auto& e : annotations[i]->pageElements()) target->annotations()[i]->addPageElement(e);
      }
    }
  }
  return merged;
}

// ---- writing ----

enum class Written { Ok, Failed, Stopped };

bool stopAt(SaveFile::WriteStep step, std::size_t bytes = 0) { return SaveFile::faultHook && SaveFile::faultHook(step, bytes); }

std::string errnoText() { return std::strerror(errno); }

// Writes the whole file and flushes it to the disk.
Written writeFlushed(const fs::path& path, engine::ByteView bytes, SaveFile::WriteStep partStep, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + path.string() + ": " + errnoText();
    return Written::Failed;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t chunk = std::min(kWriteChunk, bytes.size() - done);
    ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error) *error = "cannot write " + path.string() + ": " + errnoText();
      ::close(fd);
      return Written::Failed;
    }
    done += static_cast<std::size_t>(n);
    if (done < bytes.size() && stopAt(partStep, done)) {
      ::close(fd);
      return Written::Stopped;
    }
  }
  if (::fsync(fd) != 0) {
    if (error) *error = "cannot flush " + path.string() + ": " + errnoText();
    ::close(fd);
    return Written::Failed;
  }
  if (::close(fd) != 0) {
    if (error) *error = "cannot close " + path.string() + ": " + errnoText();
    return Written::Failed;
  }
  return Written::Ok;
}

// Flushes a folder's entries (a rename is durable once its folder is flushed).
bool flushFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

fs::path temporaryOf(const fs::path& folder, const char* file) { return folder / (std::string(file) + SaveFile::TEMPORARY_SUFFIX); }

bool completeData(const fs::path& path) {
  auto bytes = SaveFile::readWhole(path, SaveFile::MAX_DATA_BYTES);
  if (!bytes) return false;
  auto doc = parseQuietly(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  return doc && std::string(doc->document_element().name()) == "book";
}

bool completeImages(const fs::path& path) {
  auto bytes = SaveFile::readWhole(path, SaveFile::MAX_IMAGE_BYTES);
  return bytes && engine::zlib::hasHeader(*bytes) && engine::zlib::uncompress(*bytes) && SaveFile::decodeImages(*bytes);
}

// UTF-8 code points folded to lower case where the name's letters have a simple pair.
std::uint32_t foldPoint(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 0x20;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  return cp;
}

}  // namespace

// ---- names ----

bool SaveFile::isPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string SaveFile::refusal(const std::string& name) {
  if (name.empty()) return MSG_EMPTY;
  if (name == "." || name == "..") return MSG_DOTS;
  if (name.size() > MAX_NAME_BYTES) return MSG_TOO_LONG;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return MSG_BAD_SIGN;
    // The C1 control characters, U+0080 to U+009F.
    if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0 &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80)
      return MSG_BAD_SIGN;
  }
  if (name.back() == ' ' || name.back() == '.') return MSG_TRAILING;
  return "";
}

std::string SaveFile::safeFolderName(const std::string& title) {
  std::string out = title;
  for (char& c : out)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
  if (out.empty() || out == ".") return "_";
  if (out == "..") return "__";
  return out;
}

std::string SaveFile::foldCase(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x80) {
      out += static_cast<char>(foldPoint(c));
      ++i;
      continue;
    }
    // Two-byte sequences hold every letter folded here; anything else stays as it is.
    if ((c & 0xE0) == 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
      std::uint32_t cp = foldPoint(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu));
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
      i += 2;
      continue;
    }
    out += name[i++];
  }
  return out;
}

std::vector<std::string> SaveFile::caseMatches(const IUserData& table, const std::string& name) {
  std::vector<std::string> out;
  const std::string folded = foldCase(name);
  for (const auto& [key, book] : table.books())
    if (foldCase(key) == folded) out.push_back(key);
  return out;
}

std::optional<std::string> SaveFile::findSet(const std::string& name) const {
  auto table = SaveSystem::instance().userData();
  if (!table) return std::nullopt;
  if (table->getBook(name)) return name;
  auto matches = caseMatches(*table, name);
  if (matches.size() == 1) return matches.front();
  return std::nullopt;
}

// ---- files ----

std::optional<engine::Bytes> SaveFile::readWhole(const fs::path& path, std::size_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  if (ec || size > limit) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  engine::Bytes bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool SaveFile::writeSetFiles(const fs::path& folder, const std::string& data, engine::ByteView images, std::string* error) {
  std::error_code ec;
  const bool made = !fs::is_directory(folder, ec);
  if (made) {
    fs::create_directories(folder, ec);
    if (ec) {
      if (error) *error = "cannot make " + folder.string() + ": " + ec.message();
      return false;
    }
    flushFolder(folder.parent_path());
  }
  if (stopAt(WriteStep::FolderMade)) return false;
  const fs::path imagesTemporary = temporaryOf(folder, IMAGES_FILE), dataTemporary = temporaryOf(folder, DATA_FILE);
  auto dropTemporaries = [&] {
    std::error_code ignored;
    fs::remove(imagesTemporary, ignored);
    fs::remove(dataTemporary, ignored);
  };
  // A temporary of an earlier write that never ended would be taken for this one's.
  dropTemporaries();
  switch (writeFlushed(imagesTemporary, images, WriteStep::ImagesPart, error)) {
    case Written::Stopped: return false;
    case Written::Failed: dropTemporaries(); return false;
    case Written::Ok: break;
  }
  if (stopAt(WriteStep::ImagesWritten)) return false;
  switch (writeFlushed(dataTemporary, engine::asBytes(data), WriteStep::DataPart, error)) {
    case Written::Stopped: return false;
    case Written::Failed: dropTemporaries(); return false;
    case Written::Ok: break;
  }
  if (stopAt(WriteStep::DataWritten)) return false;
  if (std::rename(imagesTemporary.c_str(), (folder / IMAGES_FILE).c_str()) != 0) {
    if (error) *error = "cannot rename " + imagesTemporary.string() + ": " + errnoText();
    dropTemporaries();
    return false;
  }
  if (stopAt(WriteStep::ImagesRenamed)) return false;
  if (std::rename(dataTemporary.c_str(), (folder / DATA_FILE).c_str()) != 0) {
    // images.bmd is the new one already: the complete data.xml.new stays for the
    // next scan to put in place.
    if (error) *error = "cannot rename " + dataTemporary.string() + ": " + errnoText();
    return false;
  }
  if (stopAt(WriteStep::DataRenamed)) return false;
  if (!flushFolder(folder)) {
    if (error) *error = "cannot flush " + folder.string() + ": " + errnoText();
    return false;
  }
  stopAt(WriteStep::Flushed);
  return true;
}

std::vector<std::string> SaveFile::recoverFolder(const fs::path& folder) {
  std::vector<std::string> traces;
  std::error_code ec;
  const fs::path imagesTemporary = temporaryOf(folder, IMAGES_FILE), dataTemporary = temporaryOf(folder, DATA_FILE);
  const bool images = fs::exists(imagesTemporary, ec), data = fs::exists(dataTemporary, ec);
  if (!images && !data) return traces;
  const std::string set = folder.filename().string();
  auto drop = [&] {
    fs::remove(imagesTemporary, ec);
    fs::remove(dataTemporary, ec);
    traces.push_back("Toolbar.SaveFile, an unfinished save of " + set + " was dropped; the set is as it was before it");
  };
  // Both temporaries are written and flushed before the first rename: when
  // images.bmd.new has gone, data.xml.new is complete and only its rename is missing.
  if (data && (!images || completeImages(imagesTemporary)) && completeData(dataTemporary)) {
    bool ok = true;
    if (images) ok = std::rename(imagesTemporary.c_str(), (folder / IMAGES_FILE).c_str()) == 0;
    ok = ok && std::rename(dataTemporary.c_str(), (folder / DATA_FILE).c_str()) == 0;
    flushFolder(folder);
    traces.push_back(ok ? "Toolbar.SaveFile, the save of " + set + " that was cut off has been finished"
                        : "Toolbar.SaveFile, the save of " + set + " that was cut off could not be finished");
    return traces;
  }
  drop();
  flushFolder(folder);
  return traces;
}

SaveFile::Scan SaveFile::scanFolder(const fs::path& saveFolder) {
  Scan scan;
  std::error_code ec;
  fs::directory_iterator it(saveFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    const fs::path folder = it->path();
    const std::string name = folder.filename().string();
    for (auto& line : recoverFolder(folder)) scan.traces.push_back(std::move(line));
    if (!fs::exists(folder / DATA_FILE, typeError)) {
      scan.traces.push_back("Toolbar.SaveFile, the folder " + name + " holds no data.xml; left out");
      continue;
    }
    auto bytes = readWhole(folder / DATA_FILE, MAX_DATA_BYTES);
    IBookPtr book;
    if (bytes) book = decodeSet(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), nullptr, nullptr, nullptr);
    if (!book) {
      scan.traces.push_back("Toolbar.SaveFile, the folder " + name + " holds no readable set; left out");
      continue;
    }
    // The table is keyed by folder name, and a set is known by its folder's name.
    book->setBookName(name);
    scan.books[name] = book;
  }
  return scan;
}

// ---- the codecs, on the store's image library ----

std::string SaveFile::encodeBook(const IBook& book) { return encodeSet(book, _imgLibrary); }

IBookPtr SaveFile::decodeBook(const std::string& xmlText, bool forLoad, std::size_t* pointsLeft) const {
  bool overBudget = false;
  auto book = decodeSet(xmlText, forLoad ? &_imgLibrary : nullptr, pointsLeft, &overBudget);
  if (book && overBudget)
    engine::trace("Toolbar.SaveFile, the set ", book->bookName(), " has more strokes than a load takes; the rest is left out");
  return book;
}

std::optional<engine::Bytes> SaveFile::encodeImages(const IBook& book) const { return encodeImageMap(book, _imgLibrary); }

std::optional<SaveFile::ImageLibrary> SaveFile::decodeImages(engine::ByteView bytes) {
  std::optional<engine::Bytes> inflated;
  if (engine::zlib::hasHeader(bytes)) inflated = engine::zlib::uncompress(bytes);
  engine::ByteView raw = inflated ? engine::ByteView(*inflated) : bytes;
  auto value = amf::decode(raw);
  const amf::Object* map = value ? value->asObject() : nullptr;
  if (!map) return std::nullopt;
  ImageLibrary entries;
  auto take = [&](const amf::Member& member) {
    const amf::Object* entry = member.second.asObject();
    if (!entry) return;
    const amf::Value* guid = entry->get("guid");
    const amf::Value* data = entry->get("data");
    const std::string* id = guid ? guid->asString() : nullptr;
    const engine::Bytes* payload = data ? data->asBytes() : nullptr;
    if (!id || id->empty() || !payload) return;
    entries[*id] = ImageEntry{*id, *payload};
  };
  for (const auto& m : map->sealed) take(m);
  for (const auto& m : map->dynamicMembers) take(m);
  return entries;
}

// ---- the store's operations ----

SaveFile::~SaveFile() {
  if (_worker) _worker->join();
}

void SaveFile::init(const std::string& bookTitle, const std::string& companyTitle) {
  _bookTitle = bookTitle;
  _companyTitle = companyTitle;
  _saveFolder = fs::path(engine::Host::instance().documentsDirectory()) / safeFolderName(companyTitle + FOLDER_SUFFIX) /
                safeFolderName(bookTitle);
  std::error_code ec;
  fs::create_directories(_saveFolder, ec);
  engine::trace("Toolbar.SaveFile, saves directory : file://", fs::absolute(_saveFolder, ec).string());
  if (!_worker) _worker = FileWorker::create();
  // Until the first scan is in, the table is empty: a save then could take a set on
  // disk for a new one, so the windows wait for it like for any pending work.
  ++_busy;
  std::weak_ptr<SaveFile> weak = weak_from_this();
  startScan([weak] {
    if (auto me = weak.lock()) me->end({}, {});
  });
}

void SaveFile::end(const Done& done, FileOutcome outcome) {
  if (_busy > 0) --_busy;
  if (done) done(outcome);
}

void SaveFile::startScan(std::function<void()> then) {
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = _saveFolder;
  _worker->post([weak, folder, then = std::move(then)]() mutable -> FileWorker::Completion {
    auto scan = std::make_shared<Scan>(scanFolder(folder));
    return [weak, scan, then = std::move(then)] {
      auto me = weak.lock();
      if (!me) return;
      for (const auto& line : scan->traces) engine::trace(line);
      auto& store = SaveSystem::instance();
      if (auto table = store.userData()) table->setBooks(std::move(scan->books));
      store.refreshIndicators();
      if (then) then();
    };
  });
}

void SaveFile::saveBook(IBookPtr book, const std::string& name, Done done) {
  if (!book || !_worker) {
    if (done) done({false, MSG_SAVE_FAILED});
    return;
  }
  auto table = SaveSystem::instance().userData();
  const bool exists = table && table->getBook(name);
  if (!exists) {
    const std::string refused = refusal(name);
    if (!refused.empty()) {
      if (done) done({false, refused});
      return;
    }
  }
  ++_busy;
  if (exists)
    mergeBookFile(book, name, std::move(done));
  else
    writeSet(book, name, std::move(done));
}

void SaveFile::writeSet(const IBookPtr& book, const std::string& name, Done done) {
  auto copy = snapshot(*book, name);
  // Strokes whose records the set lacks (those of a stored set it was merged with)
  // come from the library, as the files last read gave them.
  ImageLibrary known;
  forEachGraphic(*copy, [&](const IPageElement& e, const IGraphicElement& g) {
    if (g.shapeData()) return;
    auto it = _imgLibrary.find(e.guid());
    if (it != _imgLibrary.end()) known.insert(*it);
  });
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = setFolder(name);
  _worker->post([weak, copy, known = std::move(known), folder, name, done = std::move(done)]() mutable -> FileWorker::Completion {
    auto library = std::make_shared<ImageLibrary>(std::move(known));
    const std::string data = encodeSet(*copy, *library);
    auto images = encodeImageMap(*copy, *library);
    std::string error = "the strokes could not be encoded";
    const bool ok = images && writeSetFiles(folder, data, *images, &error);
    return [weak, ok, error, library, copy, folder, name, done = std::move(done)] {
      auto me = weak.lock();
      if (!me) return;
      if (!ok) {
        engine::trace("Toolbar.SaveFile, the set ", name, " could not be written in ", folder.string(), ": ", error);
        me->end(done, {false, MSG_SAVE_FAILED});
        return;
      }
      for (auto& [id, entry] : *library) me->_imgLibrary[id] = std::move(entry);
      auto& store = SaveSystem::instance();
      if (auto table = store.userData()) table->addBook(copy);
      store.rebuildAfterWrite();
      std::weak_ptr<SaveFile> again = me;
      me->startScan([again, done] {
        if (auto self = again.lock()) self->end(done, {});
      });
    };
  });
}

void SaveFile::mergeBookFile(const IBookPtr& book, const std::string& name, Done done) {
  auto merge = std::make_shared<PendingMerge>(PendingMerge{name, book, std::move(done)});
  _pendingMerge = merge;
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path path = setFolder(name) / IMAGES_FILE;
  _worker->post([weak, merge, path]() -> FileWorker::Completion {
    std::error_code ec;
    const bool missing = !fs::exists(path, ec);
    auto bytes = missing ? std::nullopt : readWhole(path, MAX_IMAGE_BYTES);
    auto images = bytes ? decodeImages(*bytes) : std::nullopt;
    auto entries = std::make_shared<ImageLibrary>(images ? std::move(*images) : ImageLibrary{});
    const bool readFailed = !missing && !bytes, undecodable = bytes && !images;
    return [weak, merge, entries, missing, readFailed, undecodable] {
      auto me = weak.lock();
      if (!me) return;
      if (me->_pendingMerge != merge) return me->end(merge->done, {false, MSG_SAVE_FAILED});  // another save took its place
      if (readFailed || undecodable) {
        // The stored strokes cannot be read: writing now would lose them.
        if (readFailed) engine::trace("failed to load file:(");
        me->_pendingMerge.reset();
        me->end(merge->done, {false, MSG_MERGE_UNREADABLE});
        return;
      }
      if (missing)
        engine::trace("Toolbar.SaveFile, the set ", merge->name, " has no images.bmd; its screens are saved without stored strokes");
      for (auto& [id, entry] : *entries) me->_imgLibrary[id] = std::move(entry);
      std::weak_ptr<SaveFile> again = me;
      auto write = [again, merge] {
        if (auto self = again.lock()) self->writeMerge(merge);
      };
      if (auto* rt = engine::Runtime::current())
        rt->juggler().delayedCall(write, MERGE_WRITE_DELAY);
      else
        write();
    };
  });
}

void SaveFile::writeMerge(const std::shared_ptr<PendingMerge>& merge) {
  if (_pendingMerge != merge) return end(merge->done, {false, MSG_SAVE_FAILED});
  _pendingMerge.reset();
  auto& store = SaveSystem::instance();
  // What was drawn while the merge waited goes into the set before it is written.
  if (store.currentBook() == merge->book) store.storeOpenScreen();
  auto table = store.userData();
  IBookPtr stored = table ? table->getBook(merge->name) : nullptr;
  writeSet(mergeSets(stored.get(), *merge->book, merge->name), merge->name, merge->done);
}

void SaveFile::loadBook(const std::string& name, Done done) {
  std::optional<std::string> target = findSet(name);
  if (!target && isPlainName(name)) target = name;  // a folder the last scan did not list
  if (!target || !_worker) {
    if (done) done({false, MSG_NO_SET});
    return;
  }
  ++_busy;
  _pendingLoad = *target;
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = setFolder(*target);
  _worker->post([weak, folder, set = *target, done = std::move(done)]() mutable -> FileWorker::Completion {
    struct Read {
      bool noFolder = false, readFailed = false, badImages = false, badData = false, overBudget = false;
      ImageLibrary library;
      IBookPtr book;
    };
    auto r = std::make_shared<Read>();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      r->noFolder = true;
    } else if (auto bytes = readWhole(folder / IMAGES_FILE, MAX_IMAGE_BYTES); !bytes) {
      r->readFailed = true;
    } else if (auto images = decodeImages(*bytes); !images) {
      r->badImages = true;
    } else {
      r->library = std::move(*images);
      auto xml = readWhole(folder / DATA_FILE, MAX_DATA_BYTES);
      std::size_t budget = MAX_POINTS_PER_LOAD;
      if (xml)
        r->book = decodeSet(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), &r->library, &budget,
                            &r->overBudget);
      r->badData = !r->book;
    }
    return [weak, r, set, done = std::move(done)] {
      auto me = weak.lock();
      if (!me) return;
      me->_pendingLoad.reset();
      if (r->noFolder) return me->end(done, {false, MSG_NO_SET});
      if (r->readFailed) engine::trace("failed to load file:(");
      if (r->readFailed || r->badImages) return me->end(done, {false, MSG_LOAD_FAILED});
      me->_imgLibrary = std::move(r->library);
      if (r->badData) {
        engine::trace("Toolbar.SaveFile, the set ", set, " holds no readable data.xml");
        return me->end(done, {false, MSG_LOAD_FAILED});
      }
      if (r->overBudget) engine::trace("Toolbar.SaveFile, the set ", set, " has more strokes than a load takes; the rest is left out");
      // A loaded set takes its folder's name, so the next save goes back into it.
      r->book->setBookName(set);
      auto& store = SaveSystem::instance();
      store.setCurrentBook(r->book);
      store.rebuildAfterLoad();
      me->end(done, {});
    };
  });
}

void SaveFile::deleteBook(const std::string& name, Done done) {
  auto table = SaveSystem::instance().userData();
  const bool listed = table && table->getBook(name);
  if ((!listed && !isPlainName(name)) || !_worker) {
    if (done) done({false, MSG_NO_SET});
    return;
  }
  ++_busy;
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = setFolder(name);
  _worker->post([weak, folder, name, done = std::move(done)]() mutable -> FileWorker::Completion {
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::error_code gone;
    const bool ok = !ec && !fs::exists(folder, gone);
    const std::string error = ec.message();
    return [weak, ok, error, folder, name, done = std::move(done)] {
      auto me = weak.lock();
      if (!me) return;
      auto& store = SaveSystem::instance();
      if (!ok) {
        engine::trace("Toolbar.SaveFile, the set ", name, " could not be deleted in ", folder.string(), ": ", error);
        return me->end(done, {false, MSG_DELETE_FAILED});
      }
      if (auto table = store.userData()) {
        table->removeBook(name);
        table->update(store.currentPageName().value_or(""));
      }
      me->end(done, {});
    };
  });
}

}  // namespace ebook::toolbar
