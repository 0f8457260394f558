#include "engine/assets/AssetManager.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/PictureDecoder.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Json.hpp"
#include "engine/io/WholeFile.hpp"
#include "engine/io/Xml.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::size_t gManagers = 0;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}


bool isPicture(const std::string& ext) { return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp" || ext == "gif"; }
bool isSound(const std::string& ext) { return ext == "mp3" || ext == "wav" || ext == "ogg"; }

// Decodes posted ahead of the file the load has reached: enough to keep every worker
// busy while the frame takes in the one before, few enough that what waits stays small.
std::size_t decodeAhead() { return WorkerPool::shared().threads() + 2; }
}  // namespace

AssetManager::Decoded::~Decoded() {
  // Nobody took the picture in (its manager was dropped): its share goes back.
  if (surface) SDL_FreeSurface(surface);
  if (budget && taken) budget->give(taken);
}

AssetManager::AssetManager(double scaleFactor, bool useMipMaps) : _scaleFactor(scaleFactor), _mipMaps(useMipMaps) {
  ++gManagers;
}

AssetManager::~AssetManager() {
  --gManagers;
  giveBackPictures();
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
}

std::size_t AssetManager::liveCount() { return gManagers; }

void AssetManager::setPictureBudget(PictureBudgetPtr budget) {
  giveBackPictures();
  _budget = std::move(budget);
}

void AssetManager::giveBackPictures() {
  if (_budget) _budget->give(_budgetTaken);
  _budgetTaken = 0;
}

void AssetManager::enqueueFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    trace("AssetManager, missing folder: ", folder);
    return;
  }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& p : files) enqueueFile(p.string());
}

void AssetManager::enqueueFile(const std::string& path) {
  fs::path p(path);
  Item item;
  item.name = p.stem().string();
  item.ext = lower(p.extension().string());
  if (!item.ext.empty() && item.ext[0] == '.') item.ext.erase(0, 1);
  item.path = path;
  if (verbose) trace("AssetManager, enqueuing '", item.name, "'");
  _queue.push_back(std::move(item));
}

void AssetManager::enqueueBytes(const std::string& fileName, std::vector<std::uint8_t> bytes) {
  fs::path p(fileName);
  Item item;
  item.name = p.stem().string();
  item.ext = lower(p.extension().string());
  if (!item.ext.empty() && item.ext[0] == '.') item.ext.erase(0, 1);
  item.bytes = std::move(bytes);
  _queue.push_back(std::move(item));
}

void AssetManager::loadQueue(Progress progress) {
  Runtime* rt = Runtime::current();
  if (!rt) {
    trace("AssetManager, no runtime to load with");
    return;
  }
  if (_loading) {
    // A second call adds the new items to the running load.
    for (auto& i : _queue) _loadingItems.push_back(std::move(i));
    _queue.clear();
    if (progress) _progress = std::move(progress);
    return;
  }
  _loading = true;
  _progress = std::move(progress);
  _loadingItems = std::move(_queue);
  _queue.clear();
  _next = 0;
  _posted = 0;
  std::uint64_t gen = ++_generation;
  std::uint64_t startFrame = rt->frameCount();
  std::weak_ptr<AssetManager> weak = weak_from_this();
  AssetManager* self = this;
  // The destructor and dispose() remove the stepper, so `self` is valid whenever it runs.
  _stepper = rt->addStepper(
      [weak, self, gen, startFrame](double) {
        auto guard = weak.lock();
        Runtime* now = Runtime::current();
        if (now && now->frameCount() == startFrame) return;  // never in the frame of the call
        if (self->_generation != gen || !self->_loading) return;
        self->step();
      },
      weak);
}

void AssetManager::step() {
  std::uint64_t gen = _generation;
  // On a paced real-time loop a frame lasts a display refresh however little it does,
  // so a count of files a frame would stretch a page's loading over many refreshes:
  // there loading fills the frame's work budget instead (at least one file a frame).
  Runtime* rt = Runtime::current();
  double budget = rt ? rt->workBudget() : 0;
  // Loading goes on a frame at a time: each refresh takes the next files.
  if (rt) rt->keepPace();
  postAhead();
  for (int n = 0; _next < _loadingItems.size(); ++n) {
    if (budget > 0 ? n > 0 && rt->frameWallMs() >= budget : n >= filesPerFrame) break;
    Item& item = _loadingItems[_next];
    if (item.task && !item.task->done()) {
      // With a budget the frame waits for a decode only within what is left of it (a
      // later frame takes it in); without one it waits for it.
      if (budget > 0) {
        if (!item.task->waitFor(budget - rt->frameWallMs())) break;
      } else {
        item.task->wait();
      }
    }
    ++_next;
    loadItem(item);
    if (gen != _generation) return;  // disposed from inside a load
    postAhead();
  }
  if (_next < _loadingItems.size()) {
    double ratio = static_cast<double>(_next) / (_loadingItems.size() + 1);
    if (_progress) {
      auto p = _progress;
      p(ratio);
    }
    return;
  }
  finish();
}

void AssetManager::finish() {
  // Atlases: an XML description whose picture was loaded in this manager.
  for (auto& [name, xmlPath, doc] : _pendingAtlases) {
    pugi::xml_node root = doc->document_element();
    std::string image = TextureAtlas::imageName(root);
    auto it = _textures.find(image);
    if (it == _textures.end()) {
      trace("AssetManager, atlas ", xmlPath, " has no picture ", image);
      std::string blamed = problemFile(image);
      problem(name, blamed.empty() ? xmlPath : blamed);
      continue;
    }
    auto atlas = TextureAtlas::create(it->second, root, xmlPath);
    if (atlas->numBadRegions() > 0) problem(name, xmlPath);
    _atlases[name] = atlas;
    std::string path = _texturePaths[image];
    _textures.erase(it);
    _texturePaths[name + "#atlas"] = path;
  }
  _pendingAtlases.clear();
  _loadingItems.clear();
  _next = 0;
  _posted = 0;
  _loading = false;
  if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
  _stepper = 0;
  auto p = std::move(_progress);
  _progress = nullptr;
  if (p) p(1.0);
}

void AssetManager::postAhead() {
  _posted = std::max(_posted, _next);
  const std::size_t ahead = decodeAhead();
  while (_posted < _loadingItems.size() && _posted < _next + ahead) {
    Item& item = _loadingItems[_posted++];
    const bool picture = isPicture(item.ext), sound = isSound(item.ext);
    if (!picture && !sound) continue;
    if (sound) Sound::prepareDecoding();
    auto out = std::make_shared<Decoded>();
    out->bytes = std::move(item.bytes);
    item.bytes.clear();
    item.decoded = out;
    const std::string path = item.path;
    const std::string what = path.empty() ? item.name + "." + item.ext : path;
    const std::string name = item.name;
    // The renderer's limits are read here, on the event thread; what is left of the
    // budget is read on the worker, in the decode's turn.
    const PictureLimits limits = picture ? PictureLimits::current() : PictureLimits{};
    const PictureBudgetPtr budget = picture ? _budget : nullptr;
    const std::uint64_t ticket = budget ? budget->ticket() : 0;
    WorkerPool& worker = WorkerPool::shared();
    item.task = worker.post([out, path, what, name, limits, budget, ticket, picture, &worker] {
      if (picture) {
        decodePicture(*out, path, what, limits, budget, ticket);
        worker.trimWhenIdle();
      } else {
        // The sound reads its own file (and reports a broken one).
        out->sound = path.empty() ? Sound::fromMemory(out->bytes, name) : Sound::fromFile(path);
      }
      out->bytes.clear();
      out->bytes.shrink_to_fit();
    });
  }
}

void AssetManager::decodePicture(Decoded& out, const std::string& path, const std::string& what, PictureLimits limits,
                                 const PictureBudgetPtr& budget, std::uint64_t ticket) {
  // The file is read before the turn, so a slow read holds up no picture after it.
  Bytes read;
  const bool readable = path.empty() || PictureDecoder::readFile(path, limits, read);
  const ByteView bytes = path.empty() ? ByteView(out.bytes) : ByteView(read);
  std::size_t reserved = 0;
  if (budget) {
    // In post order: what is left is read and the picture's share taken before any
    // picture posted after it decides its own. What is left can only grow from here
    // to the decode's own check, so a picture its header lets through stays through.
    PictureBudget::Turn turn(*budget, ticket);
    if (!readable) return;
    limits.budgetLeft = budget->left();
    const PictureHeader header = PictureDecoder::readHeader(bytes);
    if (PictureDecoder::refusal(header, limits).empty()) {
      reserved = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * 4;
      if (!budget->take(reserved)) reserved = 0;
    }
  }
  if (!readable) return;
  // Refused here (with the reason) when the header asked for too much.
  SDL_Surface* surface = PictureDecoder::decode(bytes, what, limits);
  if (!surface) {
    if (reserved) budget->give(reserved);
    return;
  }
  const auto taken = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  if (budget && taken != reserved) {
    budget->give(reserved);
    if (!budget->take(taken)) {
      // The limits said it would fit; only a picture larger than its header said gets here.
      trace("AssetManager, refused ", what, ": past its page's budget for pictures");
      SDL_FreeSurface(surface);
      return;
    }
  }
  out.surface = surface;
  out.budget = budget;
  out.taken = budget ? taken : 0;
}

void AssetManager::loadItem(Item& item) {
  if (item.task) {
    // Decoded on the worker pool: take in its result.
    item.task->replayTraces();
    auto out = std::move(item.decoded);
    item.task.reset();
    if (isSound(item.ext)) {
      _sounds[item.name] = out->sound;
    } else {
      // What the decode took of the budget is this manager's to give back from now on.
      SDL_Surface* surface = out->surface;
      out->surface = nullptr;
      if (surface && out->budget == _budget) {
        _budgetTaken += out->taken;
        out->taken = 0;
      }
      addPicture(item, surface);
    }
    return;
  }
  std::vector<std::uint8_t> data;
  if (!item.path.empty()) {
    // Tables, atlas descriptions and other files read whole: refused above the cap.
    std::string text;
    if (!io::readWholeFile(item.path, text)) {
      problem(item.name, item.path);
      return;
    }
    data.assign(text.begin(), text.end());
  } else {
    data = std::move(item.bytes);
  }
  const std::string& ext = item.ext;
  const std::string what = item.path.empty() ? item.name + "." + ext : item.path;
  if (ext == "xml" || ext == "fnt" || ext == "ttml" || ext == "dfxp") {
    auto doc = xml::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), what);
    if (!doc) {
      problem(item.name, what);
      return;
    }
    std::string rootName = doc->document_element().name();
    if (rootName == "TextureAtlas")
      _pendingAtlases.push_back({item.name, what, doc});
    else
      _xmls[item.name] = doc;
  } else if (ext == "json") {
    auto j = json::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), what);
    if (j)
      _objects[item.name] = std::make_shared<nlohmann::json>(std::move(*j));
    else
      problem(item.name, what);
  } else {
    _bytes[item.name] = std::make_shared<std::vector<std::uint8_t>>(std::move(data));
  }
}

void AssetManager::addPicture(const Item& item, SDL_Surface* surface) {
  if (!surface) {
    problem(item.name, item.path.empty() ? item.name + "." + item.ext : item.path);
    return;
  }
  auto root = TextureRoot::fromSurface(surface);
  if (!root) return;
  _textures[item.name] = Texture::fromRoot(root);
  if (!item.path.empty()) _texturePaths[item.name] = item.path;
}

std::string AssetManager::problemFile(const std::string& name) const {
  for (auto it = _problems.rbegin(); it != _problems.rend(); ++it)
    if (it->name == name) return it->path;
  return {};
}

void AssetManager::missing(const char* kind, const std::string& name) const {
  trace("AssetManager, missing ", kind, ": ", name);
}

bool AssetManager::hasTexture(const std::string& name) const {
  if (_textures.count(name)) return true;
  for (auto& [n, a] : _atlases)
    if (a->getTexture(name)) return true;
  return false;
}

TexturePtr AssetManager::getTexture(const std::string& name) const {
  if (auto it = _textures.find(name); it != _textures.end()) return it->second;
  for (auto& [n, a] : _atlases)
    if (auto t = a->getTexture(name)) return t;
  missing("texture", name);
  return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
  std::vector<std::string> names;
  for (auto& [n, t] : _textures)
    if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
  for (auto& [an, a] : _atlases)
    for (auto& n : a->getNames(prefix)) names.push_back(n);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<TexturePtr> AssetManager::getTextures(const std::string& prefix) const {
  std::vector<TexturePtr> out;
  for (auto& n : getTextureNames(prefix)) {
    if (auto it = _textures.find(n); it != _textures.end()) {
      out.push_back(it->second);
      continue;
    }
    for (auto& [an, a] : _atlases)
      if (auto t = a->getTexture(n)) {
        out.push_back(t);
        break;
      }
  }
  return out;
}

TextureAtlasPtr AssetManager::getTextureAtlas(const std::string& name) const {
  if (auto it = _atlases.find(name); it != _atlases.end()) return it->second;
  missing("atlas", name);
  return nullptr;
}

std::shared_ptr<pugi::xml_document> AssetManager::getXml(const std::string& name) const {
  if (auto it = _xmls.find(name); it != _xmls.end()) return it->second;
  missing("xml", name);
  return nullptr;
}

bool AssetManager::hasXml(const std::string& name) const { return _xmls.count(name) > 0; }

std::shared_ptr<nlohmann::json> AssetManager::getObject(const std::string& name) const {
  if (auto it = _objects.find(name); it != _objects.end()) return it->second;
  missing("object", name);
  return nullptr;
}

SoundPtr AssetManager::getSound(const std::string& name) const {
  if (auto it = _sounds.find(name); it != _sounds.end()) return it->second;
  missing("sound", name);
  return nullptr;
}

bool AssetManager::hasSound(const std::string& name) const { return _sounds.count(name) > 0; }

std::vector<std::string> AssetManager::getSoundNames(const std::string& prefix) const {
  std::vector<std::string> out;
  for (auto& [n, s] : _sounds)
    if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
  return out;
}

std::vector<std::string> AssetManager::getXmlNames(const std::string& prefix) const {
  std::vector<std::string> out;
  for (auto& [n, s] : _xmls)
    if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
  return out;
}

std::shared_ptr<std::vector<std::uint8_t>> AssetManager::getByteArray(const std::string& name) const {
  if (auto it = _bytes.find(name); it != _bytes.end()) return it->second;
  missing("file", name);
  return nullptr;
}

TexturePtr AssetManager::getTextureWithPixels(const std::string& name) {
  std::string path;
  TexturePtr tex;
  if (auto it = _textures.find(name); it != _textures.end()) {
    tex = it->second;
    path = _texturePaths[name];
  } else {
    for (auto& [an, a] : _atlases)
      if (auto t = a->getTexture(name)) {
        tex = t;
        path = _texturePaths[an + "#atlas"];
        break;
      }
  }
  if (!tex) {
    missing("texture", name);
    return nullptr;
  }
  if (tex->pixels()) return tex;
  if (path.empty()) return tex;
  SDL_Surface* s = PictureDecoder::decodeFile(path);
  if (!s) return tex;
  auto root = TextureRoot::fromSurface(s);
  auto whole = root ? root->readPixels() : nullptr;
  if (!whole) return tex;
  const Rect& r = tex->region();
  if (!tex->rotated()) {
    auto px = whole->cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
    tex->setPixels(px);
  }
  return tex;
}

void AssetManager::dispose() {
  ++_generation;
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
  _stepper = 0;
  _loading = false;
  _progress = nullptr;
  _queue.clear();
  // Decodes under way finish on their own and are dropped with their results.
  _loadingItems.clear();
  _next = 0;
  _posted = 0;
  _pendingAtlases.clear();
  _problems.clear();
  giveBackPictures();
  for (auto& [n, t] : _textures) t->dispose();
  for (auto& [n, a] : _atlases) a->dispose();
  for (auto& [n, s] : _sounds) s->close();
  _textures.clear();
  _texturePaths.clear();
  _atlases.clear();
  _xmls.clear();
  _objects.clear();
  _sounds.clear();
  _bytes.clear();
}

void AssetManager::purge() { dispose(); }

}  // namespace engine
