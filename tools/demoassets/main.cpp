// Writes the placeholder asset folder of the demo book (filled in as screens land).
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  return 0;
}
