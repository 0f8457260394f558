#pragma once
// The demo book: a complete application folder of placeholders that the program runs
// on when no asset folder is given. Its titles are our own.
#include <string>

#include "demo/DemoAssetGenerator.hpp"

namespace ebook {

class DemoBook {
 public:
  static constexpr const char* kTitle = "Bright Steps 1";
  static constexpr const char* kPublisher = "Little Lantern Press";
  static constexpr const char* kId = "org.littlelantern.brightsteps1";
  static constexpr const char* kVersion = "1.2.0";
  static constexpr const char* kFileName = "BrightSteps1";
  // The descriptor's namespace (the reader ignores namespaces; this one is ours).
  static constexpr const char* kDescriptorNamespace = "urn:littlelantern:application:1.0";

  static std::string applicationDescriptorXml();
  // "demo-book" beside the running program.
  static std::string defaultFolder();
  // Writes the folder unless it is up to date; quick when nothing changed.
  static DemoAssetResult ensure(const std::string& folder, bool force = false, bool quiet = false);
};

}  // namespace ebook
