#pragma once
// Loads folders and files of pictures, atlases, sounds, XML and JSON over frames (a
// few files a frame, or as many as the frame's work budget allows), reporting
// progress; then answers lookups by file name without extension.
// Pictures and sounds are read and decoded on the file worker, a few files ahead of
// the one the load has reached; a picture takes its bytes from its budget as it is
// decoded, so each is held to what the ones before it left. The frame only takes in
// what was decoded (a picture's texture, a sound's table entry), in the order of the
// queue, and never decodes itself.
// With a work budget (a window) a frame waits for a decode only within what is left
// of the budget, and a decode still under way then goes to a later frame; without one
// (headless) a frame waits for its files, so that its load ends on the same frame
// whatever the machine's speed.
// Textures, sounds, XML, JSON and other files live in separate name spaces.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/assets/PictureBudget.hpp"
#include "engine/assets/PictureDecoder.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/WorkerPool.hpp"

struct SDL_Surface;

namespace engine {

class AssetManager : public std::enable_shared_from_this<AssetManager> {
 public:
  using Progress = std::function<void(double ratio)>;

  explicit AssetManager(double scaleFactor = 1, bool useMipMaps = false);
  static std::shared_ptr<AssetManager> create(double scaleFactor = 1, bool useMipMaps = false) {
    return std::make_shared<AssetManager>(scaleFactor, useMipMaps);
  }
  ~AssetManager();
  AssetManager(const AssetManager&) = delete;
  AssetManager& operator=(const AssetManager&) = delete;

  // The files of a folder (not its sub-folders), in name order. A missing folder is
  // traced and adds nothing.
  void enqueueFolder(const std::string& folder);
  void enqueueFile(const std::string& path);
  // A file carried in memory; the extension decides its kind.
  void enqueueBytes(const std::string& fileName, std::vector<std::uint8_t> bytes);
  std::size_t numQueuedAssets() const { return _queue.size(); }

  // Loads the queue over the next frames. progress gets ratios in (0, 1] and 1 exactly
  // once, always on a later frame than this call. Needs a running Runtime.
  void loadQueue(Progress progress);
  bool isLoading() const { return _loading; }
  // Files loaded a frame where the runtime sets no work budget (headless runs);
  // with a budget, loading goes on in a frame until the budget is spent.
  int filesPerFrame = 6;

  // Lookups. An unknown name gives none and a trace "AssetManager, missing <kind>: name".
  TexturePtr getTexture(const std::string& name) const;
  // Loose pictures and atlas regions whose names start with prefix, sorted by name.
  std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
  TextureAtlasPtr getTextureAtlas(const std::string& name) const;
  std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const;
  std::shared_ptr<nlohmann::json> getObject(const std::string& name) const;
  SoundPtr getSound(const std::string& name) const;
  std::shared_ptr<std::vector<std::uint8_t>> getByteArray(const std::string& name) const;
  // Quiet probes.
  bool hasTexture(const std::string& name) const;
  bool hasSound(const std::string& name) const;
  bool hasXml(const std::string& name) const;
  std::vector<std::string> getSoundNames(const std::string& prefix = "") const;
  std::vector<std::string> getXmlNames(const std::string& prefix = "") const;

  // The texture with a CPU copy of its pixels (for pixel hit tests): the picture file
  // is decoded a second time and the region cut out of it. None if unknown.
  TexturePtr getTextureWithPixels(const std::string& name);

  void addTexture(const std::string& name, TexturePtr t) { _textures[name] = std::move(t); }
  void addTextureAtlas(const std::string& name, TextureAtlasPtr a) { _atlases[name] = std::move(a); }
  void addSound(const std::string& name, SoundPtr s) { _sounds[name] = std::move(s); }
  void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> x) { _xmls[name] = std::move(x); }
  void addObject(const std::string& name, std::shared_ptr<nlohmann::json> j) { _objects[name] = std::move(j); }

  // Releases everything loaded and cancels pending loads; no callback runs afterwards.
  void dispose();
  // The same, leaving the manager usable again.
  void purge();
  bool verbose = false;
  double scaleFactor() const { return _scaleFactor; }
  bool useMipMaps() const { return _mipMaps; }

  // Files of the last loads that could not be used: a picture refused or damaged, a
  // description that does not parse, an atlas without its picture or with bad regions.
  struct Problem {
    std::string name;  // the lookup name (file name without extension)
    std::string path;  // the file to blame
  };
  const std::vector<Problem>& problems() const { return _problems; }
  // The file to blame for a name that did not load; empty when nothing is known.
  std::string problemFile(const std::string& name) const;

  // Managers alive in the program (leak checks).
  static std::size_t liveCount();

  // The budget the pictures this manager decodes are taken from (none: no budget but
  // the per-picture limits). A picture past it is refused with a trace naming its file
  // and counts as a problem; dispose() and the destructor give back what was taken.
  void setPictureBudget(PictureBudgetPtr budget);
  const PictureBudgetPtr& pictureBudget() const { return _budget; }

 private:
  // What the worker made of a picture or a sound (freed with it when not taken, and
  // what it took of its budget given back).
  struct Decoded {
    std::vector<std::uint8_t> bytes;
    SDL_Surface* surface = nullptr;
    SoundPtr sound;
    PictureBudgetPtr budget;
    std::size_t taken = 0;
    ~Decoded();
  };
  struct Item {
    std::string name;
    std::string ext;
    std::string path;  // empty for bytes
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Decoded> decoded;  // posted to the worker pool
    std::shared_ptr<WorkerPool::Task> task;
  };
  void step();
  // Posts the decoding of the next few pictures and sounds.
  void postAhead();
  // On the worker: a picture against the limits and what is left of its budget, its
  // share decided in the turn of its ticket.
  static void decodePicture(Decoded& out, const std::string& path, const std::string& what, PictureLimits limits,
                            const PictureBudgetPtr& budget, std::uint64_t ticket);
  void loadItem(Item& item);
  void addPicture(const Item& item, SDL_Surface* surface);
  void finish();
  void missing(const char* kind, const std::string& name) const;
  void problem(const std::string& name, const std::string& path) { _problems.push_back({name, path}); }
  void giveBackPictures();

  double _scaleFactor;
  bool _mipMaps;  // kept for callers that read it; the renderer makes no mip maps
  std::vector<Item> _queue;
  std::vector<Item> _loadingItems;
  std::size_t _next = 0;
  std::size_t _posted = 0;  // items up to here were posted (or need no worker)
  bool _loading = false;
  bool _reportedEmpty = false;
  std::uint64_t _stepper = 0;
  std::uint64_t _generation = 0;
  Progress _progress;
  std::map<std::string, TexturePtr> _textures;
  std::map<std::string, std::string> _texturePaths;  // picture files, for pixel copies
  std::map<std::string, TextureAtlasPtr> _atlases;
  struct PendingAtlas {
    std::string name;
    std::string path;
    std::shared_ptr<pugi::xml_document> doc;
  };
  std::vector<PendingAtlas> _pendingAtlases;
  std::vector<Problem> _problems;
  std::map<std::string, std::shared_ptr<pugi::xml_document>> _xmls;
  std::map<std::string, std::shared_ptr<nlohmann::json>> _objects;
  std::map<std::string, SoundPtr> _sounds;
  std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>> _bytes;
  PictureBudgetPtr _budget;
  std::size_t _budgetTaken = 0;
};

using AssetManagerPtr = std::shared_ptr<AssetManager>;

}  // namespace engine
