#pragma once
// The demo book the scene tests of whole pages share: written once under the test
// output (test programs running at the same time wait for the first), kept up to date
// by the generator's stamp.
#include <string>

namespace testing_support {

const std::string& demoBookFolder();
// Whether this process had to write it (it was missing or out of date), rather than find
// it written, as ctest does before the tests.
bool demoBookWrittenHere();

}  // namespace testing_support
