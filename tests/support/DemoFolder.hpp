#pragma once
// The demo book the scene tests of whole pages share: written once under the test
// output (test programs running at the same time wait for the first), kept up to date
// by the generator's stamp.
#include <string>

namespace ebook {
struct AssetDeclarations;
}

namespace testing_support {

const std::string& demoBookFolder();
// Whether this process had to write it (it was missing or out of date), rather than find
// it written, as ctest does before the tests.
bool demoBookWrittenHere();

// A demo folder of the given declarations under the test output, written under a lock so
// test programs running at the same time wait for the first; a failure fails the test.
// `written` says whether this call wrote it (rather than found it up to date).
std::string writeDemoFolder(const std::string& name, const ebook::AssetDeclarations& declarations,
                            bool* written = nullptr);

}  // namespace testing_support
