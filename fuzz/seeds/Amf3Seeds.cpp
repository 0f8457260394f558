// Writes a few encoded values into a folder, as the starting corpus of amf3_fuzz:
//   amf3_seeds OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"

using namespace engine;
using namespace engine::amf3;

namespace {

// x is kept as a double and y is cut to an integer, so each point carries both number encodings:
// point(3.5, 2) holds 3.5 and 2.
Value point(double x, double y) {
  return Value::object(Object::typed("Pt", {{"x", Value::number(x)}, {"y", Value::integer(static_cast<int>(y))}}));
}

// Returns encoded bytes, not an object, as they serve both as a seed and as the nested byte array
// of the image map.
Bytes stroke() {
  Object shape = Object::typed("ShapeData", {{"strokeThickness", Value::number(3)},
                                             {"strokeColor", Value::integer(0x00B3DD)},
                                             {"strokeAlpha", Value::number(0.7)},
                                             {"lines", Value::vectorObject({false, "Pt", {point(1, 2), point(3.5, 2)}})}});
  return *encode(Value::object(shape));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: amf3_seeds OUT_DIR\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  // Both shared entries below hold this one pointer, so the array names the same object twice.
  auto shared = std::make_shared<Bytes>(Bytes{1, 2, 3});
  Array mixed;
  mixed.associative = {{"k", Value::string("abc")}};
  mixed.dense = {Value::integer(-1), Value::integer(300), Value::string("abc"), Value::shared(shared),
                 Value::shared(shared), Value::date(1.5e12), Value::xml("<a b=\"1\"/>"), Value::xmlDocument("<d/>"),
                 Value::vectorInt({true, {1, -1}}), Value::vectorUInt({false, {7}}), Value::vectorDouble({false, {0.5}}),
                 Value::dictionary({false, {{Value::string("k"), Value::null()}, {Value::integer(1), Value::boolean(true)}}})};
  // Each entry's data is itself an encoded value, so reading a shape takes a second decode of the
  // inner bytes.
  Object map = Object::anonymous(
      {{"guid-1", Value::object(Object::anonymous({{"guid", Value::string("guid-1")}, {"data", Value::byteArray(stroke())}}))},
       {"guid-2", Value::object(Object::anonymous({{"guid", Value::string("guid-2")}, {"data", Value::byteArray(stroke())}}))}});
  Bytes imageMap = *encode(Value::object(map));
  // AMF3 integers carry seven bits in each of their first three bytes: 16383 fits in two, 16384 is
  // the first to need three. The string has 7 characters but 8 bytes.
  const std::pair<const char*, Bytes> seeds[] = {
      {"integer", *encode(Value::integer(16384))},
      {"double", *encode(Value::number(0.1))},
      {"string", *encode(Value::string("\xCE\xB1 alpha"))},
      {"mixed", *encode(Value::array(mixed))},
      {"stroke", stroke()},
      {"image-map", imageMap},
      {"image-map-zlib", *zlib::compress(imageMap)},
  };
  for (const auto& [name, bytes] : seeds) {
    // Binary mode keeps newline bytes unchanged; an existing file of that name is replaced.
    std::ofstream f(out / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::printf("%zu seeds in %s\n", std::size(seeds), out.c_str());
  return 0;
}
