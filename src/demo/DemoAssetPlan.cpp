/*
 * Turns a set of asset declarations into sorted lists of output files and a digest of what goes
 * into them. Each declaration has its folder, name and values checked and is then merged into a
 * map keyed by output path, or by folder and atlas name. The maps are copied into the plan's
 * vectors, every output path is claimed for one owner, and the digest is taken last, over the
 * merged result. A refused declaration adds an error and is left out while the rest goes on, so a
 * caller has to look at errors before using the plan.
 */
#include "demo/DemoAssetPlan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace ebook {
namespace {

// Fields go into the hashed text with their length first, so no text can pass for
// two fields.
struct Canon {
  std::ostringstream out;
  Canon& operator<<(const std::string& s) {
    // The pair "ab", "c" becomes "2:ab;1:c;" while "a", "bc" becomes "1:a;2:bc;", so moving a
    // letter between fields changes the digest.
    out << s.size() << ':' << s << ';';
    return *this;
  }
  Canon& operator<<(double d) {
    char buf[40];
    // Six significant digits, so 180.0 is written as "180", and values that differ only beyond the
    // sixth digit hash alike.
    std::snprintf(buf, sizeof buf, "%.6g", d);
    return *this << std::string(buf);
  }
  Canon& operator<<(int i) { return *this << std::to_string(i); }
  void end() { out << '\n'; }
};

// Has to cover the same fields as sameSpec: a field missing here could change a picture without
// changing the digest, and one missing there would let two different pictures merge without a
// warning.
void canonSpec(Canon& c, const PlaceholderSpec& s) {
  c << s.width << s.height << s.label << s.look << s.colourKey << s.frameIndex << s.frameCount << s.frameText;
  for (const auto& t : s.texts) c << t.text << t.x << t.y << t.width << t.height << t.size;
  // std::to_string formats by the value's own type, so neither the int nor the double overload
  // above gets to convert it.
  for (auto dot : s.dots) c << std::to_string(dot);
  for (const auto& [x, y] : s.path) c << x << y;
  for (const auto& box : s.outlines) c << box[0] << box[1] << box[2] << box[3];
  for (const auto& spot : s.spots) c << spot.x << spot.y << spot.width << spot.height << std::to_string(spot.colour);
}

bool sameSpec(const PlaceholderSpec& a, const PlaceholderSpec& b) {
  return a.width == b.width && a.height == b.height && a.label == b.label && a.look == b.look &&
         a.colourKey == b.colourKey && a.frameIndex == b.frameIndex && a.frameCount == b.frameCount &&
         a.frameText == b.frameText && a.texts == b.texts && a.dots == b.dots &&
         a.path == b.path && a.outlines == b.outlines && a.spots == b.spots;
}

std::string sizeText(const PlaceholderSpec& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " \"" + s.label + "\" (" + s.look + ")";
}

// With first 1 and digits 3, frame index 4 gives the number 5 and the ending "005". A number that
// already has enough digits is left whole, so 1000 stays "1000".
std::string frameName(const DeclaredFrames& f, int i) {
  std::string number = std::to_string(f.first + i);
  if (f.digits > 0 && static_cast<int>(number.size()) < f.digits)
    number.insert(0, static_cast<std::size_t>(f.digits) - number.size(), '0');
  return f.prefix + number;
}

}  // namespace

std::string PlannedAtlas::pngPath() const { return DemoAssetPlan::join(folder, name + ".png"); }
std::string PlannedAtlas::xmlPath() const { return DemoAssetPlan::join(folder, name + ".xml"); }

// An empty folder stands for the application folder itself; the test keeps a leading slash off
// such paths, which would make them absolute.
std::string DemoAssetPlan::join(const std::string& folder, const std::string& file) {
  return folder.empty() ? file : folder + "/" + file;
}

std::string DemoAssetPlan::fnv1a64(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  // The cast to unsigned char in the loop keeps bytes above 127 from being sign-extended before
  // the XOR. The product wraps modulo 2^64, which is well defined for unsigned numbers.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char buf[17];
  // Zero padding gives 16 digits whatever the value, and with the closing NUL they fill the 17
  // bytes exactly.
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// Rebuilds the folder part by part, so different spellings of one folder end up as the same map
// key: "./a//b/" becomes "a/b". An empty folder is accepted and stays empty. When false is
// returned, out may hold the parts read so far and must not be used.
bool DemoAssetPlan::cleanFolder(const std::string& folder, std::string& out, std::string& error) {
  out.clear();
  if (folder.find('\\') != std::string::npos || folder.find('\0') != std::string::npos) {
    error = "folder \"" + folder + "\" holds a backslash or a NUL";
    return false;
  }
  if (!folder.empty() && folder.front() == '/') {
    error = "folder \"" + folder + "\" is absolute";
    return false;
  }
  std::size_t start = 0;
  // The bound is inclusive so that an empty folder or a trailing slash gives one last empty part,
  // which is dropped below; start then moves past the end and the loop stops.
  while (start <= folder.size()) {
    std::size_t end = folder.find('/', start);
    if (end == std::string::npos) end = folder.size();
    std::string part = folder.substr(start, end - start);
    // Any ".." part is refused, even in "a/../b", which would stay inside the application folder.
    if (part == "..") {
      error = "folder \"" + folder + "\" climbs out of the application folder";
      return false;
    }
    if (!part.empty() && part != ".") out = out.empty() ? part : out + "/" + part;
    start = end + 1;
  }
  return true;
}

bool DemoAssetPlan::cleanName(const std::string& name, std::string& error) {
  // The length 3 is needed to get the NUL into the searched set; without it the string would end
  // at that NUL and hold just the slash and the backslash.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
    error = "file name \"" + name + "\" is empty or holds a path";
    return false;
  }
  return true;
}

DemoAssetPlan DemoAssetPlan::make(const AssetDeclarations& d) { return make(d, false, 1); }
DemoAssetPlan DemoAssetPlan::makeBench(const AssetDeclarations& d, double pictureScale) {
  return make(d, true, std::clamp(pictureScale, 0.25, 4.0));
}

// Both public entry points end here. Where a declaration repeats an earlier one, the first is
// kept, so the order of the declarations decides conflicts, but the order of the outputs comes
// from the sorted maps.
DemoAssetPlan DemoAssetPlan::make(const AssetDeclarations& d, bool bench, double pictureScale) {
  DemoAssetPlan plan;
  std::map<std::string, PlannedPicture> loose;
  // Keyed by folder and atlas name, then by region name, so declarations from different places
  // that name the same atlas fill one sheet.
  std::map<std::pair<std::string, std::string>, std::map<std::string, PlaceholderSpec>> atlases;
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::pair<int, int>>> origins;
  std::map<std::string, PlannedSound> sounds;
  std::map<std::string, PlannedFile> files;
  std::map<std::string, PlannedVideo> videos;

  auto folderOf = [&](const std::string& declared, const std::string& what, std::string& out) {
    std::string error;
    if (cleanFolder(declared, out, error)) return true;
    plan.errors.push_back(what + ": " + error);
    return false;
  };
  auto nameOk = [&](const std::string& name, const std::string& what) {
    std::string error;
    if (cleanName(name, error)) return true;
    plan.errors.push_back(what + ": " + error);
    return false;
  };
  auto addRegion = [&](const std::string& folder, const std::string& atlas, const std::string& name,
                       const PlaceholderSpec& spec) {
    auto& regions = atlases[{folder, atlas}];
    // emplace leaves an existing region alone. An equal second declaration is therefore merged
    // silently, and a different one costs only a warning.
    auto [it, added] = regions.emplace(name, spec);
    if (!added && !sameSpec(it->second, spec))
      plan.warnings.push_back("region " + name + " of atlas " + join(folder, atlas) + " declared as " +
                              sizeText(it->second) + " and as " + sizeText(spec) + ": keeping the first");
  };

  for (const auto& p : d.pictures) {
    std::string folder;
    // The name is checked only when the folder passed, so one declaration adds at most one of
    // these two errors.
    if (!folderOf(p.folder, "picture " + p.name, folder) || !nameOk(p.name, "picture in " + p.folder)) continue;
    PlaceholderSpec spec;
    spec.width = p.width;
    spec.height = p.height;
    spec.label = p.label.empty() ? p.name : p.label;
    spec.look = p.look;
    // Taken from the name and not from the label, so rewording a label leaves the colour key as it
    // was.
    spec.colourKey = p.name;
    spec.texts = p.texts;
    spec.dots = p.dots;
    spec.path = p.path;
    spec.outlines = p.outlines;
    spec.spots = p.spots;
    if (spec.width < 1 || spec.height < 1 || spec.width > 16384 || spec.height > 16384) {
      plan.errors.push_back("picture " + join(folder, p.name) + " has the size " + sizeText(spec));
      continue;
    }
    // The reach is a point inside the picture, counted from 0: a picture 40 wide may reach 0 to 39
    // to the left, and 40 is refused.
    if (p.reachLeft < 0 || p.reachUp < 0 || p.reachLeft >= p.width || p.reachUp >= p.height) {
      plan.errors.push_back("picture " + join(folder, p.name) + " reaches " + std::to_string(p.reachLeft) + ", " +
                            std::to_string(p.reachUp) + " past its corner, outside its size " + sizeText(spec));
      continue;
    }
    // Runs after the size checks on the declared values. Pictures inside an atlas, or with a
    // reach, keep their size because an origin is given in the region's own pixels.
    if (bench && p.atlas.empty() && p.reachLeft == 0 && p.reachUp == 0 &&
        (p.look == "background" || p.look == "photo")) {
      spec.look = "photograph";
      // The larger of the layout size and the declared size is scaled: 200 wide, laid out at 320,
      // with a scale of 1.5 gives 480. The clamp below then holds each side between 1 and 4096.
      const double w = std::max(p.layoutWidth, spec.width) * pictureScale;
      const double h = std::max(p.layoutHeight, spec.height) * pictureScale;
      spec.width = static_cast<int>(std::clamp(std::round(w), 1.0, 4096.0));
      spec.height = static_cast<int>(std::clamp(std::round(h), 1.0, 4096.0));
    }
    if (p.atlas.empty() && (p.reachLeft > 0 || p.reachUp > 0)) {
      // A loose picture is drawn from its top-left corner; art that reaches past the
      // corner it is put at needs a frame, so it becomes the one region of an atlas of
      // its own name.
      addRegion(folder, p.name, p.name, spec);
      // Uses the same key as addRegion, with the folder already cleaned; the lookup by key further
      // down would otherwise miss the origin.
      origins[{folder, p.name}][p.name] = {p.reachLeft, p.reachUp};
    } else if (p.atlas.empty()) {
      // Any format other than "jpg" gives a PNG. The extension is part of the key, so the same
      // name declared once as JPEG and once as PNG makes two files.
      std::string path = join(folder, p.name + (p.format == "jpg" ? ".jpg" : ".png"));
      auto [it, added] = loose.emplace(path, PlannedPicture{path, spec});
      if (!added && !sameSpec(it->second.spec, spec))
        plan.warnings.push_back("picture " + path + " declared as " + sizeText(it->second.spec) + " and as " +
                                sizeText(spec) + ": keeping the first");
    } else {
      // The atlas name becomes a file name of its own, for the PNG and the XML, so it has to pass
      // the same check as a picture's name.
      if (!nameOk(p.atlas, "atlas of picture " + p.name)) continue;
      addRegion(folder, p.atlas, p.name, spec);
      if (p.reachLeft > 0 || p.reachUp > 0) origins[{folder, p.atlas}][p.name] = {p.reachLeft, p.reachUp};
    }
  }

  for (const auto& f : d.frameSets) {
    std::string folder;
    if (!folderOf(f.folder, "frames " + f.prefix, folder)) continue;
    // A frame set without an atlas gets one named after its prefix; sets in one folder that name
    // the same atlas share it.
    std::string atlas = f.atlas.empty() ? f.prefix : f.atlas;
    if (!nameOk(atlas, "atlas of frames " + f.prefix)) continue;
    if (f.count < 1 || f.width < 1 || f.height < 1 || f.width > 16384 || f.height > 16384) {
      plan.errors.push_back("frames " + f.prefix + " in " + folder + " have no frames or no size");
      continue;
    }
    for (int i = 0; i < f.count; ++i) {
      std::string name = frameName(f, i);
      // Leaves the whole set at the first bad name, since the frames share their prefix and would
      // repeat the same error up to count times.
      if (!nameOk(name, "frame of " + f.prefix)) break;
      PlaceholderSpec spec;
      spec.width = f.width;
      spec.height = f.height;
      spec.label = f.label.empty() ? f.prefix : f.label;
      spec.look = "frame";
      spec.colourKey = f.prefix;
      spec.frameIndex = i;
      spec.frameCount = f.count;
      // The frame shows its own text, or the number its name ends in.
      spec.frameText = i < static_cast<int>(f.frameLabels.size()) ? f.frameLabels[static_cast<std::size_t>(i)]
                                                                  : name.substr(f.prefix.size());
      addRegion(folder, atlas, name, spec);
    }
  }

  for (const auto& s : d.sounds) {
    std::string folder;
    if (!folderOf(s.folder, "sound " + s.name, folder) || !nameOk(s.name, "sound in " + s.folder)) continue;
    std::string path = join(folder, s.name + ".mp3");
    // A negative length counts as no wish at all and becomes 0.
    PlannedSound planned{path, std::max(0.0, s.minMs), s.words};
    auto [it, added] = sounds.emplace(path, planned);
    if (added) continue;
    // The longest wish wins: every user of the sound gets at least its length.
    it->second.minMs = std::max(it->second.minMs, planned.minMs);
    // A wish for a length alone (no words) takes the words of the other.
    if (it->second.words.empty()) it->second.words = planned.words;
    // The words are filled in before this test, so 500 ms without words followed by 200 ms saying
    // "cat" ends as 500 ms of "cat" with no warning. Only two different non-empty texts are
    // reported.
    if (!planned.words.empty() && it->second.words != planned.words)
      plan.warnings.push_back("sound " + path + " declared with the words \"" + it->second.words + "\" and \"" +
                              planned.words + "\": keeping the first");
  }

  for (const auto& f : d.files) {
    std::string folder;
    if (!folderOf(f.folder, "file " + f.fileName, folder) || !nameOk(f.fileName, "file in " + f.folder)) continue;
    std::string path = join(folder, f.fileName);
    auto [it, added] = files.emplace(path, PlannedFile{path, f.contents});
    if (!added && it->second.contents != f.contents)
      plan.warnings.push_back("file " + path + " declared twice with different contents: keeping the first");
  }

  for (const auto& v : d.videos) {
    std::string folder;
    if (!folderOf(v.folder, "video " + v.fileName, folder) || !nameOk(v.fileName, "video in " + v.folder)) continue;
    std::string path = join(folder, v.fileName);
    // Accepts lengths above 0 and up to 600 seconds, and sides from 16 to 4096.
    if (v.seconds <= 0 || v.seconds > 600 || v.width < 16 || v.height < 16 || v.width > 4096 || v.height > 4096) {
      plan.errors.push_back("video " + path + " has no sensible length or size");
      continue;
    }
    PlannedVideo planned;
    planned.path = path;
    // Only the extension changes, so "clip.mp4" has its captions in "clip.xml" in the same folder.
    if (v.captions) planned.captionPath = std::filesystem::path(path).replace_extension(".xml").string();
    planned.seconds = v.seconds;
    // Encoders want even sizes.
    planned.width = v.width + (v.width & 1);
    planned.height = v.height + (v.height & 1);
    planned.label = v.label.empty() ? std::filesystem::path(v.fileName).stem().string() : v.label;
    planned.captionLines = v.captionLines;
    // Comes after the declared values were checked and replaces only length and size; path,
    // captions and label stay those of the declaration.
    if (bench && v.pageVideo) {
      planned.seconds = kBenchVideoSeconds;
      planned.width = kBenchVideoWidth;
      planned.height = kBenchVideoHeight;
    }
    auto [it, added] = videos.emplace(path, planned);
    if (!added && (it->second.seconds != planned.seconds || it->second.captionPath != planned.captionPath))
      plan.warnings.push_back("video " + path + " declared twice differently: keeping the first");
  }

  // Walking the maps gives path order, so the same merged content yields the same lists, and with
  // them the same digest, however the declarations were ordered.
  for (auto& [path, p] : loose) plan.pictures.push_back(p);
  for (auto& [key, regions] : atlases) {
    PlannedAtlas a;
    a.folder = key.first;
    a.name = key.second;
    for (auto& [name, spec] : regions) a.regions.emplace_back(name, spec);
    if (auto it = origins.find(key); it != origins.end()) a.origins = it->second;
    plan.atlases.push_back(std::move(a));
  }
  for (auto& [path, s] : sounds) plan.sounds.push_back(s);
  for (auto& [path, f] : files) plan.files.push_back(f);
  for (auto& [path, v] : videos) plan.videos.push_back(v);

  // Two declarations must never write one file.
  std::map<std::string, std::string> owners;
  // Works on the merged lists, so repeated declarations of one asset don't clash with themselves.
  // What it catches are different kinds of output on one path: a loose picture "a/b.png" and an
  // atlas "b" in folder "a" both claim "a/b.png", and that is an error.
  auto claim = [&](const std::string& path, const std::string& what) {
    auto [it, added] = owners.emplace(path, what);
    if (!added) plan.errors.push_back(path + " is declared as " + it->second + " and as " + what);
  };
  for (auto& p : plan.pictures) claim(p.path, "a picture");
  for (auto& a : plan.atlases) {
    claim(a.pngPath(), "the picture of atlas " + a.name);
    claim(a.xmlPath(), "the description of atlas " + a.name);
  }
  for (auto& s : plan.sounds) claim(s.path, "a sound");
  for (auto& f : plan.files) claim(f.path, "a file");
  for (auto& v : plan.videos) {
    claim(v.path, "a video");
    if (!v.captionPath.empty()) claim(v.captionPath, "the captions of " + v.path);
  }
  // A region and a loose picture of one name in one folder: lookups find the loose one.
  for (auto& a : plan.atlases)
    for (auto& [name, spec] : a.regions)
      if (loose.count(join(a.folder, name + ".png")))
        plan.warnings.push_back("picture " + name + " in " + a.folder + " is both a file and a region of atlas " + a.name);
  // The map's keys are unique and sorted, which gives outputs its order.
  for (auto& [path, what] : owners) plan.outputs.push_back(path);

  // From here on the digest's text is built. Each record starts with its own tag and ends with a
  // line break, so a sound and a file with equal fields still read differently. Anything new that
  // affects an output has to be added here, or a change to it would leave the digest the same.
  Canon c;
  c << std::string("ebook-demo-assets") << kGeneratorVersion;
  c.end();
  // Only the bench book's digest says so: the demo book's stays what it was.
  if (bench) {
    c << std::string("bench") << pictureScale;
    c.end();
  }
  for (auto& p : plan.pictures) {
    c << std::string("P") << p.path;
    canonSpec(c, p.spec);
    c.end();
  }
  for (auto& a : plan.atlases) {
    c << std::string("A") << a.folder << a.name;
    c.end();
    for (auto& [name, spec] : a.regions) {
      c << std::string("R") << name;
      canonSpec(c, spec);
      // The origin is written only for regions that have one; moving it changes the digest even
      // when the picture itself is the same.
      if (auto it = a.origins.find(name); it != a.origins.end()) c << std::string("O") << it->second.first << it->second.second;
      c.end();
    }
  }
  for (auto& s : plan.sounds) {
    c << std::string("S") << s.path << s.minMs << s.words;
    c.end();
  }
  for (auto& f : plan.files) {
    c << std::string("F") << f.path << f.contents;
    c.end();
  }
  for (auto& v : plan.videos) {
    c << std::string("V") << v.path << v.captionPath << v.seconds << v.width << v.height << v.label;
    for (auto& line : v.captionLines) c << line;
    c.end();
  }
  plan.hash = fnv1a64(c.out.str());
  return plan;
}

}  // namespace ebook
