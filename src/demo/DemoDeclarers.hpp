#pragma once
// The functions that declare what the demo book's folder must hold. Each screen family,
// exercise kind or page table adds one function here and one line to the list in
// DemoDeclarers.cpp; the generator calls them all, in the list's order. A declarer
// derives its names from the same tables and constants the code loads them by, and
// may declare a file that another declarer declares too, as long as both agree.
// Anything that is not a picture, frame set, sound or clip (parameter XML, JSON,
// video descriptions, packed animations) is a plain file with its contents.
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook {

using AssetDeclarer = void (*)(AssetDeclarations&);

struct NamedDeclarer {
  const char* name;
  AssetDeclarer declare;
};

// The descriptor of the demo book (application.xml), added after every declarer: the
// titles are the demo book's own.
void declareDemoDescriptor(AssetDeclarations& d);

const std::vector<NamedDeclarer>& demoDeclarers();
// Everything the demo book holds: what the declarers declare, and the descriptor.
AssetDeclarations collectDemoDeclarations(const std::vector<NamedDeclarer>& declarers = demoDeclarers());

}  // namespace ebook
