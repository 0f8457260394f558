/*
 * Builds the demo book's application descriptor as XML, picks the folder the book lives in, and
 * has the generator fill that folder. The descriptor reaches the generator as one more declared
 * file, through declareDemoDescriptor, and ensure passes on the folder and its two switches. The
 * other options keep their defaults, so the demo book is written and not the bench book.
 */
#include "demo/DemoBook.hpp"

#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "demo/DemoDeclarers.hpp"

namespace fs = std::filesystem;

namespace ebook {

std::string DemoBook::applicationDescriptorXml() {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto app = doc.append_child("application");
  app.append_attribute("xmlns") = kDescriptorNamespace;
  app.append_child("id").text().set(kId);
  app.append_child("filename").text().set(kFileName);
  app.append_child("name").text().set(kTitle);
  app.append_child("versionNumber").text().set(kVersion);
  app.append_child("copyright").text().set(kPublisher);
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

std::string DemoBook::defaultFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link to the running program can't be read, the folder goes under the current directory
  // instead of beside the program.
  fs::path base = ec ? fs::current_path(ec) : exe.parent_path();
  return (base / "demo-book").string();
}

DemoAssetResult DemoBook::ensure(const std::string& folder, bool force, bool quiet) {
  DemoAssetOptions options;
  options.outDir = folder;
  options.force = force;
  options.quiet = quiet;
  return DemoAssetGenerator::run(collectDemoDeclarations(), options);
}

void declareDemoDescriptor(AssetDeclarations& d) {
  d.file({"", "application.xml", DemoBook::applicationDescriptorXml()});
}

}  // namespace ebook
