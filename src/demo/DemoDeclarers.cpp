#include "demo/DemoDeclarers.hpp"

namespace ebook {

const std::vector<NamedDeclarer>& demoDeclarers() {
  static const std::vector<NamedDeclarer> list{
      {"descriptor", &declareDemoDescriptor},
      {"self-test", &declareDemoSelfTest},
  };
  return list;
}

AssetDeclarations collectDemoDeclarations() {
  AssetDeclarations d;
  for (const auto& entry : demoDeclarers()) entry.declare(d);
  return d;
}

}  // namespace ebook
