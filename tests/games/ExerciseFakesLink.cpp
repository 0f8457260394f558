// The exercise framework tests' recording fakes and fixture folder, built into this
// program as well.
#include "exercises/ExerciseFakes.cpp"  // NOLINT(bugprone-suspicious-include)
