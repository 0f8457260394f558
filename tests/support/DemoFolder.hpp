#pragma once
// The demo book the scene tests of whole pages share: written once under the test
// output (test programs running at the same time wait for the first), kept up to date
// by the generator's stamp.
#include <string>

namespace testing_support {

const std::string& demoBookFolder();

}  // namespace testing_support
