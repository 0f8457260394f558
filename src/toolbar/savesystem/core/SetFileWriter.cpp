/*
 * Replaces a set's two files so that a save cut short can be finished or undone later.
 * writeSetFiles() writes and flushes both under temporary names, then renames the images and after
 * them the data; recoverFolder() depends on that order to tell from the leftovers how far a save
 * came. setAside() renames existing files so that a following write does not replace them. The
 * temporary names are fixed, so two calls for the same folder must not overlap.
 */
#include "toolbar/savesystem/core/SetFileWriter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/io/Zlib.hpp"
#include "toolbar/savesystem/core/SetDataCodec.hpp"
#include "toolbar/savesystem/core/SetImageCodec.hpp"

namespace ebook::toolbar {

namespace fs = std::filesystem;

namespace {

// Writing in pieces gives the hook places to stop: a file of 150 KiB written in full pieces offers
// one after 64 and one after 128 KiB.
constexpr std::size_t kWriteChunk = std::size_t{64} << 10;

using WriteStep = SetFileWriter::WriteStep;

// Stopped comes from the hook alone and stands for a crash, so the leftovers stay for
// recoverFolder(). Failed is a real error, after which the temporaries are removed.
enum class Written { Ok, Failed, Stopped };

bool stopAt(WriteStep step, std::size_t bytes = 0) { return SetFileWriter::faultHook && SetFileWriter::faultHook(step, bytes); }

std::string errnoText() { return std::strerror(errno); }

// Writes the whole file and flushes it to the disk.
Written writeFlushed(const fs::path& path, engine::ByteView bytes, WriteStep partStep, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + path.string() + ": " + errnoText();
    return Written::Failed;
  }
  std::size_t done = 0;
  // With no bytes the loop is skipped, and an empty file is still created and flushed.
  while (done < bytes.size()) {
    const std::size_t chunk = std::min(kWriteChunk, bytes.size() - done);
    ssize_t n = ::write(fd, bytes.data() + done, chunk);
    // A signal came before anything was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The message is made before the file is closed, because closing may change errno.
      if (error) *error = "cannot write " + path.string() + ": " + errnoText();
      ::close(fd);
      return Written::Failed;
    }
    // write() may take fewer bytes than it was offered; the next round goes on from there.
    done += static_cast<std::size_t>(n);
    if (done < bytes.size() && stopAt(partStep, done)) {
      ::close(fd);
      return Written::Stopped;
    }
  }
  // Must come before the caller's rename: otherwise the new name could reach the disk ahead of the
  // contents, and a crash would leave a damaged file under the real name.
  if (::fsync(fd) != 0) {
    if (error) *error = "cannot flush " + path.string() + ": " + errnoText();
    ::close(fd);
    return Written::Failed;
  }
  // Closing can still report a delayed write error, so it counts as a failed write.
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

fs::path temporaryOf(const fs::path& folder, const char* file) {
  return folder / (std::string(file) + SetFileWriter::TEMPORARY_SUFFIX);
}

bool completeData(const fs::path& path) {
  auto bytes = SetFileWriter::readWhole(path, SetFileWriter::MAX_DATA_BYTES);
  if (!bytes) return false;
  return SetDataCodec::isSetDocument(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool completeImages(const fs::path& path) {
  auto bytes = SetFileWriter::readWhole(path, SetFileWriter::MAX_IMAGE_BYTES);
  // Stricter than SetImageCodec::decode() alone: a temporary without a zlib header counts as
  // incomplete. Each test runs only when the one before it has passed.
  return bytes && engine::zlib::hasHeader(*bytes) && engine::zlib::uncompress(*bytes) && SetImageCodec::decode(*bytes);
}

}  // namespace

std::optional<engine::Bytes> SetFileWriter::readWhole(const fs::path& path, std::size_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  // Checked before memory is taken for the contents. A file of exactly limit bytes passes, and an
  // empty file gives empty bytes, not none.
  if (ec || size > limit) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  engine::Bytes bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool SetFileWriter::writeSetFiles(const fs::path& folder, const std::string& data, engine::ByteView images, std::string* error) {
  std::error_code ec;
  const bool made = !fs::is_directory(folder, ec);
  if (made) {
    fs::create_directories(folder, ec);
    if (ec) {
      if (error) *error = "cannot make " + folder.string() + ": " + ec.message();
      return false;
    }
    // A new folder is an entry of its parent, so it is the parent that has to be flushed.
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
  // rename() replaces the old file in one step. The images go first because recoverFolder() takes
  // a lone data temporary as the sign that they are in place.
  if (std::rename(imagesTemporary.c_str(), (folder / IMAGES_FILE).c_str()) != 0) {
    if (error) *error = "cannot rename " + imagesTemporary.string() + ": " + errnoText();
    // Neither real file has been touched yet, so removing both temporaries leaves the old set as
    // it was.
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
    // Both files already have their real names here; false means only that the renames may not
    // outlast a power loss.
    if (error) *error = "cannot flush " + folder.string() + ": " + errnoText();
    return false;
  }
  stopAt(WriteStep::Flushed);
  return true;
}

// Judges by what is left. Both temporaries, both complete: no rename was made, so both are made
// now. Only the data, complete: the images are in place and the data follows. In the other cases,
// such as images alone or an incomplete file, the leftovers are removed.
std::vector<std::string> SetFileWriter::recoverFolder(const fs::path& folder) {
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
    // Skipped when the images could not be renamed, so both temporaries stay and a later scan can
    // try again.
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

// Gives true when there is nothing to move. The names in moved are without the folder, and after a
// failure they still tell which file was moved before it.
bool SetFileWriter::setAside(const fs::path& folder, std::vector<std::string>& moved, std::string* error) {
  std::error_code ec;
  std::vector<const char*> files;
  for (const char* file : {DATA_FILE, IMAGES_FILE})
    if (fs::exists(folder / file, ec)) files.push_back(file);
  if (files.empty()) return true;
  // One suffix for both, so the two files of one old set stay a pair.
  std::string suffix;
  for (int n = 1; suffix.empty(); ++n) {
    // Tries ".old", then ".old2", ".old3" and so on. A suffix is free only if neither file uses
    // it: with just "images.bmd.old" present, both files take ".old2".
    const std::string candidate = std::string(ASIDE_SUFFIX) + (n > 1 ? std::to_string(n) : "");
    bool unused = true;
    for (const char* file : {DATA_FILE, IMAGES_FILE})
      if (fs::exists(folder / (std::string(file) + candidate), ec)) unused = false;
    if (unused) suffix = candidate;
  }
  for (const char* file : files) {
    const std::string aside = std::string(file) + suffix;
    if (std::rename((folder / file).c_str(), (folder / aside).c_str()) != 0) {
      if (error) *error = "cannot move " + (folder / file).string() + " aside: " + errnoText();
      // Makes a move that did succeed durable, although the whole has failed.
      flushFolder(folder);
      return false;
    }
    moved.push_back(aside);
  }
  if (!flushFolder(folder)) {
    if (error) *error = "cannot flush " + folder.string() + ": " + errnoText();
    return false;
  }
  return true;
}

}  // namespace ebook::toolbar
