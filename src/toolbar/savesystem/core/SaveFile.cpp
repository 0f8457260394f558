/*
 * Keeps the sets of drawn pages on disk, one folder each, and the store's table in step with them.
 * Each operation raises _busy, posts a job that works on copies and file paths, and gets back a
 * completion that changes the table, the image library or the current set on the event thread and
 * leads to end. Saving under a new name writes at once and then rescans; saving under a listed
 * name first reads the stored strokes, then writes the merged set. Jobs run in posting order, so a
 * scan posted after a write sees its files.
 */
#include "toolbar/savesystem/core/SaveFile.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"

namespace ebook::toolbar {

namespace fs = std::filesystem;

// One save into a listed set, from the reading of its strokes to the write. It is known by its
// address: _pendingMerge points to the latest one, and a merge that finds another there gives up
// and reports a failed save.
struct SaveFile::PendingMerge {
  std::string name;
  IBookPtr book;
  Done done;
};

namespace {

// A set holding the same pages: what the worker encodes while the store goes on.
// Pages and elements are not changed once they are in a set, so sharing them is safe.
std::shared_ptr<Book> snapshot(const IBook& book, const std::string& name) {
  auto copy = std::make_shared<Book>(name);
  for (const auto& [pageName, page] : book.pages())
    if (page) copy->addPage(page);
  return copy;
}

// Makes a new page that shares its elements with the old one, and copies annotation pages the same
// way at each level. A merge can then add to the copy while both source sets keep their own lists.
// Null annotation pages are dropped.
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
      // With 2 stored annotation pages and 3 current ones, 0 and 1 take in the new elements and 2
      // is appended.
      if (i >= target->annotations().size()) {
        target->annotations().push_back(copyPage(*annotations[i]));
      } else {
        // No null test is needed on the target's entry: copyPage built this list and puts no null
        // in it.
        for (const auto& e : annotations[i]->pageElements()) target->annotations()[i]->addPageElement(e);
      }
    }
  }
  return merged;
}

}  // namespace

// ---- names ----

std::optional<std::string> SaveFile::findSet(const std::string& name) const {
  auto table = SaveSystem::instance().userData();
  if (!table) return std::nullopt;
  // The name as given wins. Otherwise caseMatches has to yield exactly one name; with two
  // candidates nothing is returned, so that no set is picked by chance.
  if (table->getBook(name)) return name;
  auto matches = caseMatches(*table, name);
  if (matches.size() == 1) return matches.front();
  return std::nullopt;
}

// ---- the scan ----

SaveFile::Scan SaveFile::scanFolder(const fs::path& saveFolder) {
  // Runs inside the worker's job, so it leaves the store's state alone: trace lines are collected
  // here and printed later by the completion. A folder that cannot be opened gives an empty scan,
  // since a set ec ends the loop before it starts.
  Scan scan;
  std::error_code ec;
  fs::directory_iterator it(saveFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, so that an entry whose type cannot be read is skipped and does not end
    // the scan.
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    const fs::path folder = it->path();
    const std::string name = folder.filename().string();
    // Recovery comes first, so the test for the data file sees the folder as recovery left it.
    for (auto& line : recoverFolder(folder)) scan.traces.push_back(std::move(line));
    if (!fs::exists(folder / DATA_FILE, typeError)) {
      scan.traces.push_back("Toolbar.SaveFile, the folder " + name + " holds no data.xml; left out");
      continue;
    }
    auto bytes = readWhole(folder / DATA_FILE, MAX_DATA_BYTES);
    IBookPtr book;
    if (bytes)
      book = SetDataCodec::decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), nullptr,
                                  nullptr, nullptr);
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

std::string SaveFile::encodeBook(const IBook& book) { return SetDataCodec::encode(book, _imgLibrary); }

IBookPtr SaveFile::decodeBook(const std::string& xmlText, bool forLoad, std::size_t* pointsLeft) const {
  bool overBudget = false;
  auto book = SetDataCodec::decode(xmlText, forLoad ? &_imgLibrary : nullptr, pointsLeft, &overBudget);
  if (book && overBudget)
    engine::trace("Toolbar.SaveFile, the set ", book->bookName(), " has more strokes than a load takes; the rest is left out");
  return book;
}

std::optional<engine::Bytes> SaveFile::encodeImages(const IBook& book) const { return SetImageCodec::encode(book, _imgLibrary); }

// ---- the store's operations ----

SaveFile::~SaveFile() {
  // Waits for a write in progress. Completions not yet delivered are dropped, so their Done
  // callbacks are not called.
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
  // Undoes one ++_busy; the early refusals, which have not raised it, call done directly. The
  // count drops before done runs, so that done sees the operation as over.
  if (_busy > 0) --_busy;
  if (done) done(outcome);
}

void SaveFile::startScan(std::function<void()> then) {
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = _saveFolder;
  // The job holds the store weakly, so a queued scan does not keep it alive, and works on a copy
  // of the folder path. If the store is gone by the time the completion runs, then is not called.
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
  // Raised after the last early return, because from here on the write or the merge is what leads
  // to the matching end.
  ++_busy;
  if (exists)
    mergeBookFile(book, name, std::move(done));
  else
    writeSet(book, name, false, std::move(done));
}

void SaveFile::writeSet(const IBookPtr& book, const std::string& name, bool listed, Done done) {
  auto copy = snapshot(*book, name);
  // Strokes whose records the set lacks (those of a stored set it was merged with)
  // come from the library, as the files last read gave them.
  ImageLibrary known;
  // Picked here, on the event thread, because completions change _imgLibrary there; the job gets
  // its own copy of just the entries this set needs.
  forEachGraphic(*copy, [&](const IPageElement& e, const IGraphicElement& g) {
    if (g.shapeData()) return;
    auto it = _imgLibrary.find(e.guid());
    if (it != _imgLibrary.end()) known.insert(*it);
  });
  std::weak_ptr<SaveFile> weak = weak_from_this();
  const fs::path folder = setFolder(name);
  _worker->post([weak, copy, known = std::move(known), folder, name, listed,
                 done = std::move(done)]() mutable -> FileWorker::Completion {
    auto library = std::make_shared<ImageLibrary>(std::move(known));
    const std::string data = SetDataCodec::encode(*copy, *library);
    auto images = SetImageCodec::encode(*copy, *library);
    std::string error = "the strokes could not be encoded";
    // A folder the table does not list may still hold files the scan could not read
    // (a damaged data.xml beside strokes that are fine): they are kept, not written over.
    std::vector<std::string> aside;
    // The order matters: without encoded images nothing on disk is touched, and if old files
    // cannot be set aside the new ones are not written. A listed set skips setAside, because its
    // stored content was merged into this one.
    const bool ok = images && (listed || SetFileWriter::setAside(folder, aside, &error)) &&
                    writeSetFiles(folder, data, *images, &error);
    return [weak, ok, error, aside, library, copy, folder, name, done = std::move(done)] {
      auto me = weak.lock();
      if (!me) return;
      std::string asideList;
      for (const auto& file : aside) asideList += (asideList.empty() ? "" : ", ") + file;
      if (!aside.empty())
        engine::trace("Toolbar.SaveFile, the folder ", name, " held files no set could be read from; kept as ", asideList);
      if (!ok) {
        engine::trace("Toolbar.SaveFile, the set ", name, " could not be written in ", folder.string(), ": ", error);
        me->end(done, {false, MSG_SAVE_FAILED});
        return;
      }
      // Reached only once the files are written, so a failed write adds nothing to the store's
      // library.
      for (auto& [id, entry] : *library) me->_imgLibrary[id] = std::move(entry);
      auto& store = SaveSystem::instance();
      // The copy is listed at once, so that rebuildAfterWrite runs with it in the table; the scan
      // posted below then replaces the table's sets with what is on disk, and done waits for that.
      if (auto table = store.userData()) table->addBook(copy);
      store.rebuildAfterWrite();
      std::weak_ptr<SaveFile> again = me;
      const FileOutcome outcome{true, aside.empty() ? "" : MSG_KEPT_ASIDE};
      me->startScan([again, done, outcome] {
        if (auto self = again.lock()) self->end(done, outcome);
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
    // Three cases are told apart. No file at all means a set without stored strokes, and the save
    // goes on; a file that cannot be read or cannot be decoded stops it.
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
      // writeSet looks here for strokes that come without shape data, so the stored records must
      // be in the library before the write.
      for (auto& [id, entry] : *entries) me->_imgLibrary[id] = std::move(entry);
      std::weak_ptr<SaveFile> again = me;
      auto write = [again, merge] {
        if (auto self = again.lock()) self->writeMerge(merge);
      };
      // With a runtime the write comes later, so another save can still step in; writeMerge
      // therefore compares _pendingMerge again.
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
  // Looked up now and not when the save began, since a scan or a deletion may have changed the
  // table meanwhile. If the set is gone, the merge holds the current pages only.
  IBookPtr stored = table ? table->getBook(merge->name) : nullptr;
  writeSet(mergeSets(stored.get(), *merge->book, merge->name), merge->name, true, merge->done);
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
    // Each step runs only if the one before it succeeded, and at most one of the failure flags is
    // set. The images come before the data file because decode is given the library made from
    // them.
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
        r->book = SetDataCodec::decode(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()),
                                       &r->library, &budget, &r->overBudget);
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
      // The current set changes only here, after all the failure returns, so a failed load leaves
      // the open one in place.
      store.setCurrentBook(r->book);
      store.rebuildAfterLoad();
      me->end(done, {});
    };
  });
}

void SaveFile::deleteBook(const std::string& name, Done done) {
  auto table = SaveSystem::instance().userData();
  // A listed name is accepted as it is; any other has to be a plain name, which lets a folder the
  // scan left out be deleted too.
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
    // remove_all on a folder that is already gone reports no error, so deleting it again counts as
    // done.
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
      // The set leaves the table only once its folder is gone; after a failure it stays listed.
      if (auto table = store.userData()) {
        table->removeBook(name);
        table->update(store.currentPageName().value_or(""));
      }
      me->end(done, {});
    };
  });
}

}  // namespace ebook::toolbar
