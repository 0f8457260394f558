/*
 * Writes the pictures, atlases, sounds, videos, captions and plain files of a plan into one output
 * folder, or does nothing when the stamp there matches the plan. The run makes the plan, locks the
 * folder, checks the stamp and the external programs, and only then removes the old stamp and
 * starts writing. Slow work goes to a job pool whose jobs read the plan, the tools and the paths
 * by reference, so these stay unchanged until the pool has been waited for. Identical outputs are
 * made once and copied or linked after that wait. Helpers report failure as a text, with an empty
 * string for success; the texts gather in the result, and a new stamp is written only when there
 * are none.
 */
#include "demo/DemoAssetGenerator.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "demo/AtlasPacker.hpp"
#include "demo/CaptionFile.hpp"
#include "demo/DemoAssetPlan.hpp"
#include "demo/GenerationStamp.hpp"
#include "demo/JobPool.hpp"
#include "demo/PlaceholderPainter.hpp"
#include "demo/ProcessRunner.hpp"
#include "demo/WavFile.hpp"
#include "engine/core/Trace.hpp"

namespace fs = std::filesystem;

namespace ebook {
namespace {

const char* kToolHint = " (scripts/install-deps installs it)";

// The external programs and what this ffmpeg can do.
struct Encoders {
  // An empty path means the program was not found; the code below tests for that before it picks
  // an encoder.
  std::string ffmpeg, espeak, lame;
  // These stay false until probe() has run, so a caller that skips the probe must not draw
  // conclusions from them.
  bool x264 = false, aac = false, mp3 = false, vpx = false, vorbis = false, drawtext = false;

  // Only looks in PATH: cheap enough for a run that finds its folder up to date.
  static Encoders find() {
    Encoders e;
    e.ffmpeg = ProcessRunner::findProgram("ffmpeg");
    e.espeak = ProcessRunner::findProgram("espeak-ng");
    e.lame = ProcessRunner::findProgram("lame");
    return e;
  }

  // Asks ffmpeg which encoders and filters it has.
  void probe() {
    Encoders& e = *this;
    if (!e.ffmpeg.empty()) {
      auto has = [](const std::string& listing, const std::string& name) {
        std::istringstream in(listing);
        std::string line;
        while (std::getline(in, line)) {
          std::istringstream words(line);
          std::string flags, n;
          // A listing line holds flags, then the name, then a description. Comparing the whole
          // second word keeps "aac" from matching a longer encoder name that merely contains it.
          if (words >> flags >> n && n == name) return true;
        }
        return false;
      };
      ProcessResult enc = ProcessRunner::run({e.ffmpeg, "-hide_banner", "-encoders"});
      ProcessResult fil = ProcessRunner::run({e.ffmpeg, "-hide_banner", "-filters"});
      e.x264 = has(enc.output, "libx264");
      e.aac = has(enc.output, "aac");
      e.mp3 = has(enc.output, "libmp3lame");
      e.vpx = has(enc.output, "libvpx");
      e.vorbis = has(enc.output, "libvorbis");
      e.drawtext = has(fil.output, "drawtext");
    }
  }
};

// An exclusive lock on a file, held while alive.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) {
    // Close-on-exec matters because a flock lock belongs to the open file: an encoder process that
    // inherited the descriptor could keep the folder locked after this object is gone.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) return;
    // Waits as long as another holder has the lock. A signal only interrupts the wait, so it is
    // tried again; any other error leaves the object without a lock, which held() tells.
    while (::flock(_fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(_fd);
        _fd = -1;
        return;
      }
    }
  }
  ~FolderLock() {
    if (_fd >= 0) ::close(_fd);  // closing lets go of the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

// Replaces the file's whole content. The flush is part of the test, so a write that fails only
// when the buffer goes out, as on a full disk, is still reported.
std::string writeFile(const fs::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(contents.data(), static_cast<std::streamsize>(contents.size())) || !out.flush())
    return "cannot write " + path.string();
  return "";
}

// Characters that pass through an ffmpeg filter description without quoting.
bool filterSafe(const std::string& s) {
  // A colon, comma or quote would split or end an option inside the filter text. An empty string
  // is refused too, so a missing font path leads to a video without a label.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '+';
  });
}

// Three decimals, so 2 becomes "2.000". Used for ffmpeg arguments and for the keys that find
// identical outputs, where lengths that differ by less than the third decimal can count as equal.
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Mixes byte by byte and wraps at 64 bits. The result depends on the text alone, so a path gets
// the same tone frequency on each run.
std::uint64_t hashOf(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Prefers lame and falls back to ffmpeg at the same bit rate. The fallback needs libmp3lame, which
// generate() checks before any job is added.
std::string encodeMp3(const Encoders& tools, const std::string& wav, const std::string& mp3) {
  ProcessResult r;
  std::string program;
  if (!tools.lame.empty()) {
    program = "lame";
    r = ProcessRunner::run({tools.lame, "--quiet", "-f", "-b", "64", wav, mp3});
  } else {
    program = "ffmpeg";
    r = ProcessRunner::run({tools.ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", wav,
                            "-c:a", "libmp3lame", "-b:a", "64k", mp3});
  }
  return r.ok() ? "" : mp3 + ": " + r.describe(program);
}

// Speaks the words through espeak-ng, or makes a tone when there are no words or no synthesiser,
// then pads the sound and encodes it. The index keeps the scratch names of jobs that run at the
// same time apart.
std::string makeSound(const Encoders& tools, const PlannedSound& s, const fs::path& target, const fs::path& tmp,
                      std::size_t index) {
  std::string error;
  WavFile wav;
  std::string stem = "sound" + std::to_string(index);
  if (!s.words.empty() && !tools.espeak.empty()) {
    fs::path text = tmp / (stem + ".txt");
    fs::path spoken = tmp / (stem + "-spoken.wav");
    // The words go in a file: a text beginning with "-" must never read as an option.
    if (auto e = writeFile(text, s.words); !e.empty()) return e;
    ProcessResult r = ProcessRunner::run({tools.espeak, "-v", "en", "-s", "150", "-w", spoken.string(), "-f", text.string()});
    if (!r.ok()) return target.string() + ": " + r.describe("espeak-ng");
    if (!wav.read(spoken.string(), error)) return target.string() + ": " + error;
  } else {
    // The path picks a tone from 330 to 729 Hz, so different sounds can usually be told apart by
    // ear.
    double frequency = 330 + static_cast<double>(hashOf(s.path) % 400);
    // The tone itself lasts 300 to 1500 ms; the padding below covers the rest. For a minimum of
    // 5000 the tone is 1500 ms long and the sound is then padded to 5080.
    wav = WavFile::tone(frequency, std::max(300.0, std::min(s.minMs, 1500.0)));
  }
  // A little over the minimum, so rounding in the encoder never makes it shorter.
  wav.padToMs(std::max(s.minMs, 300.0) + 80);
  fs::path padded = tmp / (stem + ".wav");
  if (!wav.write(padded.string(), error)) return error;
  return encodeMp3(tools, padded.string(), target.string());
}

// Encodes a moving test picture with a quiet tone, and the label in the middle when it can be
// drawn. The codecs follow from the target's extension and from what the probe found.
std::string makeVideo(const Encoders& tools, const PlannedVideo& v, const fs::path& target, const fs::path& tmp,
                      std::size_t index) {
  std::string seconds = number(v.seconds);
  std::string size = std::to_string(v.width) + "x" + std::to_string(v.height);
  double frequency = 300 + static_cast<double>(hashOf(v.path) % 300);
  std::vector<std::string> args{tools.ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                                "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + seconds,
                                "-f", "lavfi", "-i", "sine=frequency=" + number(frequency) + ":sample_rate=44100:duration=" + seconds};
  const std::string& font = PlaceholderPainter::fontFile();
  fs::path labelFile = tmp / ("video" + std::to_string(index) + ".txt");
  // The label is optional: if one of these tests fails, the clip is made without it and no error
  // is reported. The file is written last, after the cheaper tests have passed.
  if (tools.drawtext && filterSafe(font) && filterSafe(labelFile.string()) && writeFile(labelFile, v.label).empty()) {
    // A height of 360 gives a size of 40 and a box border of 20; heights below 108 stay at size
    // 12.
    int fontSize = std::max(12, v.height / 9);
    args.insert(args.end(), {"-vf", "drawtext=fontfile=" + font + ":textfile=" + labelFile.string() +
                                        ":expansion=none:fontsize=" + std::to_string(fontSize) +
                                        ":fontcolor=black:box=1:boxcolor=white@0.85:boxborderw=" +
                                        std::to_string(fontSize / 2) + ":x=(w-text_w)/2:y=(h-text_h)/2"});
  }
  // A key picture every 2 seconds (25 pictures a second), so that a seek decodes at
  // most 2 seconds of pictures.
  args.insert(args.end(), {"-af", "volume=0.2", "-g", "50"});
  std::string ext = target.extension().string();
  // Lower case first, so ".MP4" picks the same codecs as ".mp4".
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".webm") {
    if (tools.vpx) args.insert(args.end(), {"-c:v", "libvpx", "-deadline", "realtime", "-b:v", "500k"});
    // Where no codec argument is added, ffmpeg chooses its own default for the container.
    if (tools.vorbis) args.insert(args.end(), {"-c:a", "libvorbis"});
  } else if (ext == ".mp4" || ext == ".m4v" || ext == ".mov" || ext == ".flv" || ext == ".mkv") {
    if (tools.x264)
      args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-crf", "32", "-pix_fmt", "yuv420p"});
    else
      args.insert(args.end(), {"-c:v", ext == ".flv" ? "flv" : "mpeg4", "-q:v", "5"});
    if (tools.aac)
      args.insert(args.end(), {"-c:a", "aac", "-b:a", "96k"});
    else if (tools.mp3)
      args.insert(args.end(), {"-c:a", "libmp3lame", "-b:a", "96k"});
  }
  // The target goes last because ffmpeg applies output options to the file name that follows them.
  args.insert(args.end(), {"-t", seconds, target.string()});
  ProcessResult r = ProcessRunner::run(args);
  return r.ok() ? "" : target.string() + ": " + r.describe("ffmpeg");
}

// Paints each region at its packed place, then saves the sheet and its description. Region i of
// the plan belongs to packed region i, which holds because packing keeps the given order.
std::string paintAtlas(const PlannedAtlas& a, const PackedAtlas& packed, const fs::path& out) {
  SurfacePtr sheet = PlaceholderPainter::createSurface(packed.width, packed.height);
  if (!sheet) return "atlas " + a.pngPath() + " of " + std::to_string(packed.width) + "x" +
                      std::to_string(packed.height) + " cannot be drawn";
  for (std::size_t i = 0; i < a.regions.size(); ++i) {
    SurfacePtr picture = PlaceholderPainter::paint(a.regions[i].second);
    if (!picture) return "region " + a.regions[i].first + " of " + a.pngPath() + " cannot be drawn";
    PlaceholderPainter::copyInto(picture.get(), sheet.get(), packed.regions[i].x, packed.regions[i].y);
  }
  if (auto e = PlaceholderPainter::savePng(sheet.get(), (out / a.pngPath()).string()); !e.empty()) return e;
  return writeFile(out / a.xmlPath(), AtlasPacker::atlasXml(a.name + ".png", packed));
}

// Builds the text by which identical pictures are found; pictures with equal keys and extensions
// are drawn once. A field that changes the painted picture has to go in here, or two different
// pictures would count as one. Colour keys and texts carry their length in front, as in "3:cat",
// so separators inside them do not blur where they end.
std::string specKey(const PlaceholderSpec& s) {
  std::ostringstream k;
  k << s.width << 'x' << s.height << '|' << s.look << '|' << s.colourKey.size() << ':' << s.colourKey << '|'
    << s.label;
  for (const auto& t : s.texts) k << '|' << t.x << ',' << t.y << ',' << t.width << ',' << t.height << ',' << t.size << ':' << t.text.size() << ':' << t.text;
  for (auto dot : s.dots) k << "|dot" << dot;
  for (const auto& [x, y] : s.path) k << "|at" << x << ',' << y;
  for (const auto& b : s.outlines) k << "|box" << b[0] << ',' << b[1] << ',' << b[2] << ',' << b[3];
  for (const auto& b : s.spots) k << "|spot" << b.x << ',' << b.y << ',' << b.width << ',' << b.height << ',' << b.colour;
  return k.str();
}

// Removes a file the last run wrote that is no longer declared, then the folders it
// leaves empty (never the application folder itself).
bool removeStale(const fs::path& out, const std::string& relative) {
  std::string folder, error;
  fs::path rel(relative);
  // The name comes from a stamp file on disk, so it must pass the plan's own rules for folders and
  // names, and the folder must come through unchanged, before anything is deleted.
  if (!DemoAssetPlan::cleanFolder(rel.parent_path().string(), folder, error) ||
      !DemoAssetPlan::cleanName(rel.filename().string(), error) || folder != rel.parent_path().string())
    return false;
  std::error_code ec;
  fs::path full = out / rel;
  if (!fs::is_regular_file(full, ec) || !fs::remove(full, ec)) return false;
  // Climbs while folders are empty: after "a/b/c.png" it tries "a/b", then "a", and stops at the
  // first one that still holds something.
  for (fs::path dir = full.parent_path(); dir != out && dir.has_relative_path(); dir = dir.parent_path()) {
    if (!fs::is_empty(dir, ec) || ec) break;
    fs::remove(dir, ec);
  }
  return true;
}

}  // namespace

std::string DemoAssetResult::summary() const {
  std::ostringstream s;
  // A skipped run wrote nothing, so its counts would say nothing.
  if (skipped) {
    s << "up to date";
    return s.str();
  }
  s << pictures << " pictures, " << atlases << " atlases (" << regions << " regions), " << sounds << " sounds, "
    << videos << " videos, " << captions << " caption files, " << files << " files";
  if (removed) s << ", " << removed << " old files removed";
  char buf[32];
  std::snprintf(buf, sizeof buf, " in %.2f s", seconds);
  s << buf;
  return s.str();
}

// Turns an exception from generate() into an ordinary failed result. It traces the error itself
// because the throw bypasses the step in generate() that does so.
DemoAssetResult DemoAssetGenerator::run(const AssetDeclarations& declarations, const DemoAssetOptions& options) {
  try {
    return generate(declarations, options);
  } catch (const std::exception& e) {
    DemoAssetResult failed;
    failed.errors.push_back(std::string("generation failed: ") + e.what());
    engine::trace("DemoAssetGenerator, ", failed.errors.back());
    return failed;
  }
}

DemoAssetResult DemoAssetGenerator::generate(const AssetDeclarations& declarations, const DemoAssetOptions& options) {
  auto started = std::chrono::steady_clock::now();
  DemoAssetResult result;
  // Each return goes through here, so that early failures also get their time and have their
  // errors traced.
  auto finish = [&]() -> DemoAssetResult {
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (auto& e : result.errors) engine::trace("DemoAssetGenerator, ", e);
    return result;
  };
  if (options.outDir.empty()) {
    result.errors.push_back("no output folder given");
    return finish();
  }
  std::error_code ec;
  // The absolute path begins with "/", so a folder name starting with "-" cannot read as an option
  // when it is passed to an encoder.
  const fs::path out = fs::absolute(options.outDir, ec).lexically_normal();
  if (ec) {
    result.errors.push_back("no usable output folder: " + options.outDir);
    return finish();
  }

  DemoAssetPlan plan = options.benchBook ? DemoAssetPlan::makeBench(declarations, options.benchPictureScale)
                                         : DemoAssetPlan::make(declarations);
  result.warnings = plan.warnings;
  // A faulty plan ends the run before the output folder is created or touched.
  if (!plan.errors.empty()) {
    result.errors = plan.errors;
    return finish();
  }

  // Must come before the lock, whose file lies inside this folder.
  fs::create_directories(out, ec);
  if (ec) {
    result.errors.push_back("cannot create " + out.string() + ": " + ec.message());
    return finish();
  }
  // One writer at a time: parallel test programs and a starting book may all ask for
  // the same folder; the ones that wait then find it up to date.
  FolderLock lock((out / ".demo-assets-lock").string());
  if (!lock.held()) {
    result.errors.push_back("cannot lock " + out.string());
    return finish();
  }

  // Spoken words written as tones (no speech synthesiser) are written again once one
  // is there.
  Encoders tools = Encoders::find();
  bool spoken = std::any_of(plan.sounds.begin(), plan.sounds.end(), [](auto& s) { return !s.words.empty(); });
  // The suffix also works the other way: if the synthesiser goes away, the hash differs from that
  // of a spoken run and the sounds are made again as tones.
  const std::string hash = plan.hash + (spoken && tools.espeak.empty() ? "-tones" : "");

  GenerationStamp previous;
  // Read even for a forced run, since the list of old files is needed at the end, when the stamp
  // file itself is long gone.
  bool hadStamp = previous.read(out.string());
  if (!options.force && hadStamp && previous.upToDate(out.string(), hash)) {
    result.ok = true;
    result.skipped = true;
    return finish();
  }

  // Probing starts ffmpeg twice, so it is left out when nothing depends on the answer: no videos,
  // and lame there for the sounds.
  if (!plan.videos.empty() || (!plan.sounds.empty() && tools.lame.empty())) tools.probe();
  if (!plan.videos.empty() && tools.ffmpeg.empty()) result.errors.push_back(std::string("ffmpeg not found") + kToolHint);
  if (!plan.sounds.empty() && tools.lame.empty() && (tools.ffmpeg.empty() || !tools.mp3))
    result.errors.push_back(std::string("neither lame nor an ffmpeg with MP3 encoding found") + kToolHint);
  // Stops while the old stamp is still in place, so a missing program does not cost the folder its
  // earlier files.
  if (!result.errors.empty()) return finish();
  if (spoken && tools.espeak.empty())
    result.warnings.push_back(std::string("espeak-ng not found: spoken sounds become tones") + kToolHint);

  // The old note goes first: a run cut short must never look complete.
  fs::remove(out / GenerationStamp::kFileName, ec);
  std::set<std::string> folders;
  // The jobs create no folders, so every parent folder of an output is made before they start. A
  // file at the top level gives an empty name, which is skipped.
  for (auto& path : plan.outputs) folders.insert(fs::path(path).parent_path().string());
  for (auto& f : folders) {
    if (f.empty()) continue;
    fs::create_directories(out / f, ec);
    if (ec) {
      result.errors.push_back("cannot create " + (out / f).string() + ": " + ec.message());
      return finish();
    }
  }

  std::string tmpTemplate = (fs::temp_directory_path(ec) / "ebook-demo-assets-XXXXXX").string();
  // mkdtemp writes the final name over the six X's, so it needs a writable buffer that ends in a
  // zero byte.
  std::vector<char> tmpName(tmpTemplate.begin(), tmpTemplate.end());
  tmpName.push_back('\0');
  if (!::mkdtemp(tmpName.data())) {
    result.errors.push_back("cannot create a scratch folder in " + fs::temp_directory_path(ec).string());
    return finish();
  }
  const fs::path tmp(tmpName.data());

  if (!options.quiet)
    std::cerr << "ebook-demo-assets: writing " << plan.outputs.size() << " files into " << out.string() << "\n";

  // Picture drawing needs the picture writer set up on this thread first.
  IMG_Init(IMG_INIT_PNG);
  // Called for its first look-up only, so that this happens before worker threads ask for the
  // font.
  PlaceholderPainter::fontFile();

  for (auto& f : plan.files)
    if (auto e = writeFile(out / f.path, f.contents); !e.empty()) result.errors.push_back(e);
  result.files = static_cast<int>(plan.files.size());

  // A job count of 0 means one worker per hardware thread; the library may report 0 for that,
  // hence the lower limit of 1.
  unsigned workers = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::pair<std::string, std::string>> copies;  // from, to (identical outputs)
  std::vector<std::pair<std::string, std::string>> links;   // from, to (the bench book's long clips)
  {
    JobPool pool(workers);
    // A 3-minute clip takes a while to encode and a lot of disk: the bench book encodes
    // one of each size and container and links it under the other names.
    std::map<std::string, std::string> longClips;
    // The slowest first, so they never finish last on their own.
    for (std::size_t i = 0; i < plan.videos.size(); ++i) {
      const PlannedVideo& v = plan.videos[i];
      if (options.benchBook && v.seconds >= DemoAssetPlan::kBenchVideoSeconds) {
        // A key looks like ".mp4|640x360|180.000". The label is not part of it, so a linked clip
        // shows the label of the first one.
        std::string key = fs::path(v.path).extension().string() + "|" + std::to_string(v.width) + "x" +
                          std::to_string(v.height) + "|" + number(v.seconds);
        auto [it, first] = longClips.emplace(key, v.path);
        if (!first) links.emplace_back(it->second, v.path);
      }
      // A link added in this round is the last in the list, so its target tells whether this clip
      // still needs encoding.
      const bool linked = !links.empty() && links.back().second == v.path;
      if (!linked)
        pool.add([&tools, &v, &out, &tmp, i] { return makeVideo(tools, v, out / v.path, tmp, i); });
      if (!v.captionPath.empty()) {
        // Linked clips get here too, so each has its own caption file even when the video is
        // shared.
        std::vector<std::string> lines = v.captionLines;
        if (lines.empty()) lines = {v.label, "Look and listen.", "Now say it with me!"};
        if (auto e = writeFile(out / v.captionPath, CaptionFile::toXml(CaptionFile::spread(lines, v.seconds * 1000)));
            !e.empty())
          result.errors.push_back(e);
        ++result.captions;
      }
    }
    std::map<std::string, std::string> soundMade;  // same words and length: encoded once
    for (std::size_t i = 0; i < plan.sounds.size(); ++i) {
      const PlannedSound& s = plan.sounds[i];
      // A tone's key holds its path, so each tone is encoded by itself; spoken sounds share a file
      // when words and minimum length agree, as in "say:cat|300.000".
      std::string key = (s.words.empty() ? "tone:" + s.path : "say:" + s.words) + "|" + number(s.minMs);
      auto [it, first] = soundMade.emplace(key, s.path);
      if (!first) {
        copies.emplace_back(it->second, s.path);
        continue;
      }
      pool.add([&tools, &s, &out, &tmp, i] { return makeSound(tools, s, out / s.path, tmp, i); });
    }
    std::vector<PackedAtlas> packed;
    packed.reserve(plan.atlases.size());
    for (const PlannedAtlas& a : plan.atlases) {
      std::vector<PackedRegion> regions;
      for (auto& [name, spec] : a.regions) {
        regions.push_back({name, 0, 0, spec.width, spec.height});
        // A region without an origin keeps 0, 0 and so gets no frame in the XML.
        if (auto it = a.origins.find(name); it != a.origins.end())
          std::tie(regions.back().originX, regions.back().originY) = it->second;
      }
      packed.push_back(AtlasPacker::pack(std::move(regions)));
      const PackedAtlas& p = packed.back();
      if (p.oversized)
        result.warnings.push_back("atlas " + a.pngPath() + " grew to " + std::to_string(p.width) + "x" +
                                  std::to_string(p.height) + ", past " + std::to_string(AtlasPacker::kMaxSide));
      result.regions += static_cast<int>(a.regions.size());
    }
    // A second loop, because the jobs hold references into packed: it must be complete before the
    // first one is added.
    for (std::size_t i = 0; i < plan.atlases.size(); ++i) {
      const PlannedAtlas& a = plan.atlases[i];
      const PackedAtlas& p = packed[i];
      pool.add([&a, &p, &out] { return paintAtlas(a, p, out); });
    }
    std::map<std::string, std::string> pictureMade;
    for (const PlannedPicture& p : plan.pictures) {
      // A copy keeps its file format: only a twin with the same extension is copied.
      auto [it, first] = pictureMade.emplace(specKey(p.spec) + std::filesystem::path(p.path).extension().string(), p.path);
      if (!first) {
        copies.emplace_back(it->second, p.path);
        continue;
      }
      pool.add([&p, &out]() -> std::string {
        SurfacePtr s = PlaceholderPainter::paint(p.spec);
        if (!s) return "picture " + p.path + " cannot be drawn";
        return PlaceholderPainter::savePicture(s.get(), (out / p.path).string());
      });
    }
    // Must stay inside this block, as the painting jobs still use packed. It is also what makes
    // the originals complete before the copies and links below.
    auto errors = pool.wait();
    result.errors.insert(result.errors.end(), errors.begin(), errors.end());
  }
  // These count what was planned, copies and links included, and not how many files were encoded
  // or drawn.
  result.pictures = static_cast<int>(plan.pictures.size());
  result.atlases = static_cast<int>(plan.atlases.size());
  result.sounds = static_cast<int>(plan.sounds.size());
  result.videos = static_cast<int>(plan.videos.size());

  for (auto& [from, to] : copies) {
    fs::copy_file(out / from, out / to, fs::copy_options::overwrite_existing, ec);
    if (ec) result.errors.push_back("cannot copy " + from + " to " + to + ": " + ec.message());
  }
  for (auto& [from, to] : links) {
    // A hard link cannot be made over an existing name, so the file from an earlier run goes
    // first.
    fs::remove(out / to, ec);
    fs::create_hard_link(out / from, out / to, ec);
    if (ec) fs::copy_file(out / from, out / to, fs::copy_options::overwrite_existing, ec);  // another file system
    if (ec) result.errors.push_back("cannot link " + from + " to " + to + ": " + ec.message());
  }
  fs::remove_all(tmp, ec);

  // Old files are removed and the stamp is written only after a run without errors. The stamp
  // comes last, so finding one means the outputs were finished; the lock is held until this
  // function returns.
  if (result.errors.empty()) {
    std::set<std::string> now(plan.outputs.begin(), plan.outputs.end());
    for (auto& f : previous.files)
      if (!now.count(f) && removeStale(out, f)) ++result.removed;
    GenerationStamp stamp;
    stamp.hash = hash;
    stamp.files = plan.outputs;
    std::string error;
    if (!stamp.write(out.string(), error)) result.errors.push_back(error);
  }
  // Set after the stamp, because failing to write it is an error as well.
  result.ok = result.errors.empty();
  return finish();
}

}  // namespace ebook
