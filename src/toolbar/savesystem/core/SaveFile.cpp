#include "toolbar/savesystem/core/SaveFile.hpp"

#include <cmath>
#include <cstdlib>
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

namespace {

constexpr double kMaxPosition = 1e6;
constexpr double kMaxBoxSize = 4096;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 205;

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

std::shared_ptr<Page> copyPage(const IPage& from) {
  auto page = std::make_shared<Page>(from.pageName());
  for (const auto& e : from.pageElements()) page->addPageElement(e);
  for (const auto& a : from.annotations())
    if (a) page->annotations().push_back(copyPage(*a));
  return page;
}

}  // namespace

bool SaveFile::isPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string SaveFile::safeFolderName(const std::string& title) {
  std::string out = title;
  for (char& c : out)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
  if (out.empty() || out == ".") return "_";
  if (out == "..") return "__";
  return out;
}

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

bool SaveFile::writeWhole(const fs::path& path, engine::ByteView bytes) {
  fs::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

void SaveFile::init(const std::string& bookTitle, const std::string& companyTitle) {
  _bookTitle = bookTitle;
  _companyTitle = companyTitle;
  _saveFolder = fs::path(engine::Host::instance().documentsDirectory()) / safeFolderName(companyTitle + FOLDER_SUFFIX) /
                safeFolderName(bookTitle);
  std::error_code ec;
  fs::create_directories(_saveFolder, ec);
  engine::trace("Toolbar.SaveFile, saves directory : file://", fs::absolute(_saveFolder, ec).string());
  importUserData();
}

void SaveFile::importUserData() {
  auto userData = SaveSystem::instance().userData();
  if (!userData) return;
  std::error_code ec;
  fs::directory_iterator it(_saveFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    auto bytes = readWhole(it->path() / DATA_FILE, MAX_DATA_BYTES);
    IBookPtr book;
    if (bytes) book = decodeBook(std::string(bytes->begin(), bytes->end()), false);
    if (!book || !isPlainName(book->bookName())) {
      engine::trace("Toolbar.SaveFile, the folder ", it->path().filename().string(), " holds no readable set; left out");
      continue;
    }
    userData->addBook(book);
  }
}

std::string SaveFile::encodeBook(const IBook& book) {
  pugi::xml_document doc;
  auto root = doc.append_child("book");
  root.append_attribute("bookName").set_value(book.bookName().c_str());
  auto pages = root.append_child("pages");
  auto writeElements = [this](pugi::xml_node& pageNode, const IPage& page) {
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
          if (auto data = g->shapeData()->encode()) _imgLibrary[e->guid()] = ImageEntry{e->guid(), std::move(*data)};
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

IBookPtr SaveFile::decodeBook(const std::string& xmlText, bool forLoad, std::size_t* pointsLeft) const {
  auto doc = engine::xml::parse(xmlText, "data.xml");
  if (!doc) return nullptr;
  pugi::xml_node root = doc->document_element();
  if (std::string(root.name()) != "book") return nullptr;
  auto book = std::make_shared<Book>(text(root, "bookName"));
  bool overBudget = false;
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
        if (forLoad) {
          auto it = _imgLibrary.find(g->guid());
          if (it != _imgLibrary.end()) {
            auto shape = ShapeData::decode(it->second.data);
            if (shape && pointsLeft) {
              if (shape->lines.size() > *pointsLeft) {
                shape.reset();
                overBudget = true;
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
  if (overBudget) engine::trace("Toolbar.SaveFile, the set ", book->bookName(), " has more strokes than a load takes; the rest is left out");
  return book;
}

std::optional<engine::Bytes> SaveFile::encodeImages(const IBook& book) const {
  amf::Object map = amf::Object::anonymous();
  std::set<std::string> written;
  auto collect = [&](const IPage& page) {
    for (const auto& e : page.pageElements()) {
      if (!dynamic_cast<const IGraphicElement*>(e.get())) continue;
      auto it = _imgLibrary.find(e->guid());
      if (e->guid().empty() || it == _imgLibrary.end() || !written.insert(e->guid()).second) continue;
      map.dynamicMembers.push_back(
          {e->guid(), amf::Value::object(amf::Object::anonymous(
                          {{"guid", amf::Value::string(it->second.guid)}, {"data", amf::Value::byteArray(it->second.data)}}))});
    }
  };
  for (const auto& [name, page] : book.pages()) {
    if (!page) continue;
    collect(*page);
    for (const auto& a : page->annotations())
      if (a) collect(*a);
  }
  auto encoded = amf::encode(amf::Value::object(std::move(map)));
  if (!encoded) return std::nullopt;
  return engine::zlib::compress(*encoded);
}

std::optional<std::map<std::string, SaveFile::ImageEntry>> SaveFile::decodeImages(engine::ByteView bytes) {
  std::optional<engine::Bytes> inflated;
  if (engine::zlib::hasHeader(bytes)) inflated = engine::zlib::uncompress(bytes);
  engine::ByteView raw = inflated ? engine::ByteView(*inflated) : bytes;
  auto value = amf::decode(raw);
  const amf::Object* map = value ? value->asObject() : nullptr;
  if (!map) return std::nullopt;
  std::map<std::string, ImageEntry> entries;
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

void SaveFile::readLater(const fs::path& path, std::size_t limit, std::function<void(std::optional<engine::Bytes>)> done) {
  auto* rt = engine::Runtime::current();
  if (!rt) {
    done(readWhole(path, limit));
    return;
  }
  std::weak_ptr<SaveFile> weak = shared_from_this();
  rt->juggler().delayedCall(
      [weak, path, limit, done = std::move(done)] {
        if (!weak.lock()) return;
        done(readWhole(path, limit));
      },
      0);
}

void SaveFile::saveBook(IBookPtr book, const std::string& name) {
  if (!book || !isPlainName(name)) return;
  auto userData = SaveSystem::instance().userData();
  if (userData && userData->getBook(name))
    mergeBookFile(book, name);
  else
    saveBookFile(book, name);
  importUserData();
}

void SaveFile::saveBookFile(const IBookPtr& book, const std::string& name) {
  if (!book || !isPlainName(name)) return;
  const fs::path folder = setFolder(name);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string xml = encodeBook(*book);
  auto images = encodeImages(*book);
  if (!images || !writeWhole(folder / DATA_FILE, engine::asBytes(xml)) || !writeWhole(folder / IMAGES_FILE, *images)) {
    engine::trace("Toolbar.SaveFile, the set ", name, " could not be written in ", folder.string());
    return;
  }
  if (auto userData = SaveSystem::instance().userData()) userData->addBook(book);
  SaveSystem::instance().setCurrentPageName(std::nullopt);
}

void SaveFile::mergeBookFile(const IBookPtr& book, const std::string& name) {
  auto userData = SaveSystem::instance().userData();
  IBookPtr stored = userData ? userData->getBook(name) : nullptr;
  if (!stored) return;
  auto merged = std::make_shared<Book>(name);
  for (const auto& [pageName, page] : stored->pages())
    if (page) merged->addPage(copyPage(*page));
  for (const auto& [pageName, page] : book->pages()) {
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
  _pendingMerge = std::make_shared<std::pair<std::string, IBookPtr>>(name, merged);
  auto pending = _pendingMerge;
  std::weak_ptr<SaveFile> weak = shared_from_this();
  readLater(setFolder(name) / IMAGES_FILE, MAX_IMAGE_BYTES, [weak, pending](std::optional<engine::Bytes> bytes) {
    auto me = weak.lock();
    if (!me || me->_pendingMerge != pending) return;
    if (!bytes) {
      engine::trace("failed to load file:(");
      me->_pendingMerge.reset();
      return;
    }
    auto images = decodeImages(*bytes);
    if (!images) {
      me->_pendingMerge.reset();
      return;
    }
    for (auto& [id, entry] : *images) me->_imgLibrary[id] = std::move(entry);
    auto write = [weak, pending] {
      auto self = weak.lock();
      if (!self || self->_pendingMerge != pending) return;
      self->_pendingMerge.reset();
      self->saveBookFile(pending->second, pending->first);
    };
    if (auto* rt = engine::Runtime::current())
      rt->juggler().delayedCall(write, MERGE_WRITE_DELAY);
    else
      write();
  });
}

void SaveFile::loadBook(const std::string& name) {
  if (!isPlainName(name)) return;
  std::error_code ec;
  const fs::path folder = setFolder(name);
  if (!fs::is_directory(folder, ec)) return;
  _pendingLoad = name;
  std::weak_ptr<SaveFile> weak = shared_from_this();
  readLater(folder / IMAGES_FILE, MAX_IMAGE_BYTES, [weak, name, folder](std::optional<engine::Bytes> bytes) {
    auto me = weak.lock();
    if (!me || me->_pendingLoad != name) return;
    me->_pendingLoad.reset();
    if (!bytes) {
      engine::trace("failed to load file:(");
      return;
    }
    auto images = decodeImages(*bytes);
    if (!images) return;
    me->_imgLibrary = std::move(*images);
    auto xml = readWhole(folder / DATA_FILE, MAX_DATA_BYTES);
    if (!xml) return;
    std::size_t budget = MAX_POINTS_PER_LOAD;
    auto book = me->decodeBook(std::string(xml->begin(), xml->end()), true, &budget);
    if (!book) return;
    SaveSystem::instance().setCurrentBook(book);
    SaveSystem::instance().setCurrentPageName(std::nullopt);
  });
}

void SaveFile::deleteBook(const std::string& name) {
  if (!isPlainName(name)) return;
  std::error_code ec;
  fs::remove_all(setFolder(name), ec);
  auto& store = SaveSystem::instance();
  if (auto userData = store.userData()) {
    userData->removeBook(name);
    userData->update(store.currentPageName().value_or(""));
  }
}

}  // namespace ebook::toolbar
