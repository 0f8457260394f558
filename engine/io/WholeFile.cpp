/*
 * Reads a file into a string after checking its size against a cap, with a trace line for each way
 * it can fail.
 */
#include "engine/io/WholeFile.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Trace.hpp"

namespace engine::io {

namespace {
std::string mebibytes(std::uintmax_t bytes) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return b;
}
}  // namespace

bool readWholeFile(const std::string& path, std::string& out, std::uintmax_t cap) {
  out.clear();
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    trace("File, cannot open ", path, ": ", ec.message());
    return false;
  }
  // A file of exactly cap bytes is still accepted.
  if (size > cap) {
    trace("File, refused ", path, ": it is ", mebibytes(size), ", more than the ", mebibytes(cap), " a file read whole may be");
    return false;
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    trace("File, cannot open ", path);
    return false;
  }
  out.resize(static_cast<std::size_t>(size));
  f.read(out.data(), static_cast<std::streamsize>(out.size()));
  // The file may have shrunk since its size was taken; what was read is what counts.
  out.resize(static_cast<std::size_t>(f.gcount()));
  // Tests bad() rather than the stream itself, because a file that shrank sets the end and fail
  // bits and still counts as read.
  if (f.bad()) {
    trace("File, cannot read ", path);
    return false;
  }
  return true;
}

}  // namespace engine::io
