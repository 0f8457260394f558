// ebook-demo-assets: writes the placeholder application folder of the demo book.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"

namespace {
// Goes to standard error in every case, --help included, so standard output stays empty.
void usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--bench [--picture-scale K]] [--force] [--jobs N] [--quiet] OUT\n"
               "  Writes the demo book's placeholder asset folder into OUT.\n"
               "  --bench   the bench book instead: photographic pictures at their\n"
               "            layout sizes and 3-minute page videos (several minutes)\n"
               "  --picture-scale K  the bench book's pictures at K times their layout\n"
               "            size a side (0.25 to 4; default 1)\n"
               "  --force   write everything even when OUT is up to date\n"
               "  --jobs N  encoders to run side by side (default: one per core)\n"
               "  --quiet   print errors only\n",
               program);
}
}  // namespace

// Checks the whole command line before the generator runs, so bad arguments leave OUT untouched.
// Exit status is 0 for success or --help, 1 when generation fails and 2 for bad arguments.
int main(int argc, char** argv) {
  ebook::DemoAssetOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--force") {
      options.force = true;
    } else if (a == "--bench") {
      options.benchBook = true;
    } else if (a == "--picture-scale" && i + 1 < argc) {
      char* end = nullptr;
      double k = std::strtod(argv[++i], &end);
      // A leftover character refuses input such as "2x". The range is tested in negated form so
      // that NaN, which fails every comparison, is refused too.
      if (!end || *end || !(k >= 0.25 && k <= 4)) {
        std::fprintf(stderr, "%s: --picture-scale wants a number from 0.25 to 4\n", argv[0]);
        return 2;
      }
      options.benchPictureScale = k;
    } else if (a == "--quiet") {
      options.quiet = true;
    } else if (a == "--jobs" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      // Zero is refused, so the default number of encoders is had only by leaving the option out.
      // The upper bound also keeps the cast to unsigned lossless.
      if (!end || *end || n < 1 || n > 256) {
        std::fprintf(stderr, "%s: --jobs wants a number from 1 to 256\n", argv[0]);
        return 2;
      }
      options.jobs = static_cast<unsigned>(n);
    } else if (a == "--help" || a == "-h") {
      // Returns at once: arguments after --help are not looked at, though a bad one before it has
      // already ended the run with 2.
      usage(argv[0]);
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      // An option that takes a value also lands here when it is the last argument, since its
      // branch requires one to follow.
      std::fprintf(stderr, "%s: unknown option %s\n", argv[0], a.c_str());
      usage(argv[0]);
      return 2;
    } else if (options.outDir.empty()) {
      options.outDir = a;
    } else {
      // A second folder name is refused rather than replacing the first.
      usage(argv[0]);
      return 2;
    }
  }
  if (options.outDir.empty()) {
    usage(argv[0]);
    return 2;
  }
  // Tested after the loop so that --bench may come before or after --picture-scale. A scale of
  // exactly 1 equals the default and passes without --bench.
  if (options.benchPictureScale != 1 && !options.benchBook) {
    std::fprintf(stderr, "%s: --picture-scale is for the bench book (--bench)\n", argv[0]);
    return 2;
  }

  ebook::DemoAssetResult result = ebook::DemoAssetGenerator::run(ebook::collectDemoDeclarations(), options);
  for (const auto& w : result.warnings) std::cerr << "ebook-demo-assets: warning: " << w << "\n";
  for (const auto& e : result.errors) std::cerr << "ebook-demo-assets: error: " << e << "\n";
  // The result's ok flag alone decides the exit status; the lists above are only printed.
  if (!result.ok) {
    std::cerr << "ebook-demo-assets: failed; " << options.outDir << " is incomplete\n";
    return 1;
  }
  if (!options.quiet) std::cerr << "ebook-demo-assets: " << options.outDir << ": " << result.summary() << "\n";
  return 0;
}
