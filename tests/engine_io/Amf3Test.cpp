/*
 * Holds the AMF3 encoder and decoder to fixed bytes, to each other and to broken input. Values are
 * built through the Value factories, turned into bytes by encode, and read back by decode; both
 * report a failure through an empty result and an optional error text. One large sample tree feeds
 * both the round trip and the truncation test, so a kind of value added to it is covered by both.
 * Several checks depend on the three reference tables of the format (strings, objects, traits),
 * which fill in the order things are first written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/Amf3.hpp"

using namespace engine;
using namespace engine::amf3;

namespace {

// A failed encode is recorded but does not stop the caller, which then goes on with empty bytes.
// The expectation here carries the encoder's own error text, so the first message of a failing
// test names the cause.
Bytes encoded(const Value& v) {
  std::string error;
  auto b = encode(v, &error);
  EXPECT_TRUE(b) << error;
  return b ? *b : Bytes{};
}

// Each byte gives two upper-case digits, high half first, with a blank before all but the first:
// {0x04, 0x7F} becomes "04 7F". The golden strings are compared as text, so they must keep exactly
// this form.
std::string hex(const Bytes& b) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (std::uint8_t x : b) {
    if (!s.empty()) s += ' ';
    s += digits[x >> 4];
    s += digits[x & 15];
  }
  return s;
}

// The coordinates are sealed members of class "Pt" and are stored as doubles even when whole, so
// point(1, 2) does not hold integers.
Value point(double x, double y) { return Value::object(Object::typed("Pt", {{"x", Value::number(x)}, {"y", Value::number(y)}})); }

// Every kind of value once, some nested, one node shared.
Value everything() {
  // Kept in a shared pointer because the same node is placed twice, inside the inner array and
  // again at the top level. Two separate byte arrays would compare equal but would never exercise
  // the object references.
  auto bytes = std::make_shared<Bytes>(Bytes{1, 2, 3});
  Array inner;
  // "abc" occurs here, as an associative value below and once more under "guid", so the later ones
  // can go out as string references.
  inner.dense = {Value::integer(-5), Value::string("abc"), Value::shared(bytes)};
  inner.associative = {{"key", Value::string("abc")}};
  Dictionary dict;
  dict.entries = {{Value::string("k"), Value::integer(1)}, {Value::integer(2), Value::null()}};
  Object typed = Object::typed("Sample", {{"a", Value::boolean(true)}, {"b", Value::boolean(false)}});
  // Dynamic members need this flag: the encoder refuses an object that has them while the flag is
  // off.
  typed.dynamic = true;
  typed.dynamicMembers = {{"extra", Value::undefined()}};
  Array top;
  // Positions matter: the sharing test looks up the inner array at index 12 and the shared bytes
  // at index 15. Put new values at the end or adjust those indexes.
  top.dense = {Value::null(),
               Value::undefined(),
               Value::integer(kIntegerMax),
               Value::integer(kIntegerMin),
               Value::number(0.1),
               Value::number(-0.0),
               Value::number(std::nan("")),
               Value::string(""),
               Value::string("\xCE\xB1 alpha"),
               Value::xml("<a b=\"1\"/>"),
               Value::xmlDocument("<doc/>"),
               Value::date(1700000000000.0),
               Value::array(std::move(inner)),
               Value::object(std::move(typed)),
               Value::object(Object::anonymous({{"guid", Value::string("abc")}})),
               Value::shared(bytes),
               Value::vectorInt({true, {0, -1, 2147483647}}),
               Value::vectorUInt({false, {0, 4294967295u}}),
               Value::vectorDouble({false, {1.5, -2.25}}),
               Value::vectorObject({false, "Pt", {point(1, 2), point(3, 4)}}),
               Value::dictionary(std::move(dict))};
  return Value::array(std::move(top));
}

}  // namespace

// Integers go in groups of seven bits, high group first, with the top bit meaning that more
// follows: 128 is 1 * 128 + 0, hence 81 00. A fourth byte carries eight full bits, which makes 29
// in all, so 2097152 becomes 80 C0 80 00.
TEST(Amf3, GoldenBytes) {
  struct Case {
    Value value;
    std::string bytes;
  };
  // Lengths are doubled with the low bit set for content that follows: two items give 05 and three
  // letters give 07. A clear low bit marks a reference, so the second "abc" is index 0, written
  // 00. The 01 after the array's length is the empty name that ends its associative part.
  Array twice;
  twice.dense = {Value::string("abc"), Value::string("abc")};
  // The first object's 13 says one sealed member (1 << 4) with object and traits both inline (low
  // bits 11). The second one's 01 is an inline object whose traits are reference 0, so the class
  // and member names are not repeated.
  Array sameTraits;
  sameTraits.dense = {Value::object(Object::typed("P", {{"x", Value::integer(1)}})),
                      Value::object(Object::typed("P", {{"x", Value::integer(2)}}))};
  // Arrays and byte arrays share one object table, and the outer array takes its place before its
  // items do. The second use is therefore index 1, written as 1 * 2 = 02.
  auto shared = std::make_shared<Bytes>(Bytes{1, 2, 3});
  Array sharedBytes;
  sharedBytes.dense = {Value::shared(shared), Value::shared(shared)};
  const Case cases[] = {
      {Value::undefined(), "00"},
      {Value::null(), "01"},
      {Value::boolean(false), "02"},
      {Value::boolean(true), "03"},
      {Value::integer(0), "04 00"},
      {Value::integer(1), "04 01"},
      {Value::integer(127), "04 7F"},
      {Value::integer(128), "04 81 00"},
      {Value::integer(16383), "04 FF 7F"},
      {Value::integer(16384), "04 81 80 00"},
      {Value::integer(2097151), "04 FF FF 7F"},
      {Value::integer(2097152), "04 80 C0 80 00"},
      {Value::integer(268435455), "04 BF FF FF FF"},
      {Value::integer(-1), "04 FF FF FF FF"},
      {Value::integer(-268435456), "04 C0 80 80 00"},
      // Outside 29 bits an integer goes as a double.
      {Value::integer(268435456), "05 41 B0 00 00 00 00 00 00"},
      {Value::integer(-268435457), "05 C1 B0 00 00 01 00 00 00"},
      {Value::number(1.5), "05 3F F8 00 00 00 00 00 00"},
      {Value::string(""), "06 01"},
      {Value::string("abc"), "06 07 61 62 63"},
      // The second "abc" is a reference to string 0.
      {Value::array(twice), "09 05 01 06 07 61 62 63 06 00"},
      // Traits sent once, then referred to by index.
      {Value::array(sameTraits), "09 05 01 0A 13 03 50 03 78 04 01 0A 01 04 02"},
      {Value::object(Object::anonymous({{"a", Value::integer(1)}})), "0A 0B 01 03 61 04 01 01"},
      {Value::byteArray({1, 2, 3}), "0C 07 01 02 03"},
      // The array is object 0, the byte array object 1.
      {Value::array(sharedBytes), "09 05 01 0C 07 01 02 03 0C 02"},
      {Value::date(0), "08 01 00 00 00 00 00 00 00 00"},
      {Value::xml("<a/>"), "0B 09 3C 61 2F 3E"},
      {Value::vectorInt({false, {1, -1}}), "0D 05 00 00 00 00 01 FF FF FF FF"},
      {Value::vectorObject({true, "P", {Value::null()}}), "10 03 01 03 50 01"},
      {Value::dictionary({false, {{Value::integer(1), Value::boolean(true)}}}), "11 03 00 04 01 03"},
  };
  for (const Case& c : cases) {
    Bytes b = encoded(c.value);
    EXPECT_EQ(hex(b), c.bytes);
    auto back = decode(b);
    // Ends the test at the first value that does not decode, since the lines below dereference the
    // result.
    ASSERT_TRUE(back) << c.bytes;
    // An integer beyond the 29-bit range changes type on the way, so it cannot be compared as a
    // Value. 268435456 is one past the upper bound and comes back as the double 268435456.0.
    if (c.value.type() == Type::Integer && (*c.value.asInteger() > kIntegerMax || *c.value.asInteger() < kIntegerMin)) {
      EXPECT_EQ(back->type(), Type::Double);
      EXPECT_EQ(*back->asNumber(), static_cast<double>(*c.value.asInteger()));
    } else {
      EXPECT_EQ(*back, c.value) << c.bytes;
    }
  }
}

// The sample contains a NaN, so this comparison also demands that Value equality counts two NaNs
// as equal, unlike plain doubles.
TEST(Amf3, EverythingRoundTripsAndSharingIsKept) {
  Value v = everything();
  Bytes b = encoded(v);
  std::string error;
  auto back = decode(b, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, v);
  // The byte array met twice is one node after decoding, and a reference when written again.
  const Array& top = *back->asArray();
  // Compares node identity, not content: index 15 is the outer use of the byte array, index 2 of
  // the array at 12 the inner one.
  EXPECT_EQ(top.dense[15].node(), top.dense[12].asArray()->dense[2].node());
  // Identical bytes on the second writing show that the decoded tree kept its sharing; a
  // duplicated node would be written out in full and make the result longer.
  EXPECT_EQ(encoded(*back), b);
  // Sharing does not count in comparisons.
  Array a1, a2;
  // Two equal but separate nodes in the first array, one node used twice in the second.
  a1.dense = {Value::byteArray({1}), Value::byteArray({1})};
  auto one = std::make_shared<Bytes>(Bytes{1});
  a2.dense = {Value::shared(one), Value::shared(one)};
  EXPECT_EQ(Value::array(a1), Value::array(a2));
  // The associative part comes first in this initializer, so it is left empty. Contents 2, 1
  // against 1, 1 differ in the first item alone, enough to make the arrays unequal.
  EXPECT_FALSE(Value::array(a1) == Value::array({{}, {Value::byteArray({2}), Value::byteArray({1})}}));
}

// The shape is encoded on its own and then carried as a byte array inside a second document. The
// inner stream has its own reference tables, so it takes a second decode, and it is looked up by
// member name rather than position.
TEST(Amf3, StrokeImageMapReadsBackByMemberName) {
  Object shape = Object::typed("ShapeData", {{"strokeThickness", Value::number(4.5)},
                                             {"strokeColor", Value::integer(0xFF0000)},
                                             {"strokeAlpha", Value::number(0.7)},
                                             {"lines", Value::vectorObject({false, "Pt", {point(1, 2), point(3, 2)}})}});
  Bytes data = encoded(Value::object(shape));
  const std::string guid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
  // The guid is both the member's name and a value inside it. The name is written first, so the
  // value goes out as a reference that the decoder has to resolve to the same text.
  Object map = Object::anonymous(
      {{guid, Value::object(Object::anonymous({{"guid", Value::string(guid)}, {"data", Value::byteArray(data)}}))}});
  auto back = decode(encoded(Value::object(map)));
  ASSERT_TRUE(back && back->asObject());
  const Value* entry = back->asObject()->get(guid);
  ASSERT_TRUE(entry && entry->asObject());
  EXPECT_EQ(*entry->asObject()->get("guid")->asString(), guid);  // the member name came back by reference
  auto stroke = decode(*entry->asObject()->get("data")->asBytes());
  ASSERT_TRUE(stroke && stroke->asObject());
  const Object& s = *stroke->asObject();
  EXPECT_EQ(s.className, "ShapeData");
  EXPECT_FALSE(s.dynamic);
  EXPECT_EQ(*s.get("strokeColor")->asNumber(), 0xFF0000);  // integer or double, both are numbers
  EXPECT_EQ(*s.get("strokeAlpha")->asNumber(), 0.7);
  const VectorObject* lines = s.get("lines")->asVectorObject();
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->items.size(), 2u);
  EXPECT_EQ(*lines->items[1].asObject()->get("x")->asNumber(), 3);
  // An absent member gives a null pointer, not an undefined Value, so callers can test the
  // pointer.
  EXPECT_EQ(lines->items[1].asObject()->get("z"), nullptr);
}

// Cuts run from the empty input to one byte short of the whole. Each prefix must fail, which also
// means the decoder never takes an incomplete container for a shorter complete one.
TEST(Amf3, EveryTruncationIsRejected) {
  Bytes b = encoded(everything());
  for (std::size_t cut = 0; cut < b.size(); ++cut) {
    Bytes part(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(decode(part)) << "cut at " << cut;
  }
}

TEST(Amf3, HostileStreamsAreRejected) {
  struct Case {
    Bytes bytes;
    const char* why;
  };
  // The long lengths use BF FF FF FF, the 29-bit number 268435455; without its low bit it claims
  // 134217727 items with next to nothing behind it. In the self-holding array, 09 00 refers to
  // object 0, which is still being read.
  const Case cases[] = {
      {{0x06, 0x00}, "string reference before any string"},
      {{0x09, 0x05, 0x01, 0x06, 0x07, 0x61, 0x62, 0x63, 0x06, 0x02}, "string reference past the table"},
      {{0x0A, 0x00}, "object reference before any object"},
      {{0x0C, 0x02}, "byte array reference before any object"},
      {{0x0A, 0x01}, "traits reference before any traits"},
      {{0x09, 0x03, 0x01, 0x09, 0x00}, "array holding itself"},
      {{0x0A, 0x13, 0x03, 0x50, 0x03, 0x78, 0x0A, 0x00}, "object member referring to its object"},
      {{0x09, 0x03, 0x01, 0x0A, 0x13, 0x03, 0x50, 0x03, 0x78, 0x09, 0x00}, "object member referring to its container"},
      {{0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0x61}, "string longer than the data"},
      {{0x0C, 0xBF, 0xFF, 0xFF, 0xFF}, "byte array longer than the data"},
      {{0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "dense array longer than the data"},
      {{0x0D, 0x09, 0x00, 0x00, 0x00, 0x00, 0x01}, "integer vector longer than the data"},
      {{0x0F, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}, "double vector longer than the data"},
      {{0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, "object vector longer than the data"},
      {{0x11, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}, "dictionary longer than the data"},
      {{0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "more sealed members than data"},
      {{0x0A, 0x07, 0x03, 0x41}, "externalizable object"},
      {{0x12}, "unknown marker"},
      {{0x04, 0x01, 0x00}, "bytes after the value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decode(c.bytes, &error)) << c.why;
    // A refusal must also say why, so an empty error text counts as a failure.
    EXPECT_FALSE(error.empty()) << c.why;
  }
  // The bytes of the last case, refused by decode, are accepted here: the integer 1 takes two
  // bytes, and the count tells the caller where the next value would start.
  std::size_t consumed = 0;
  EXPECT_TRUE(decodePrefix(Bytes{0x04, 0x01, 0x00}, consumed));
  EXPECT_EQ(consumed, 2u);
}

TEST(Amf3, LimitsBoundDepthAndText) {
  // Each 09 03 01 opens an array of one dense item with an empty associative part, and the final
  // 01 is the innermost null. Nothing closes an array, since its length is given up front.
  auto nested = [](int depth) {
    Bytes b;
    for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
  };
  // 128 levels are the last accepted and 129 the first refused, so a change to the default limit
  // shows up here.
  EXPECT_TRUE(decode(nested(128)));
  std::string error;
  EXPECT_FALSE(decode(nested(129), &error));
  EXPECT_NE(error.find("nesting"), std::string::npos);

  // One 1000-byte string, then 99 references to it: 100000 bytes of text from ~1100.
  Bytes refs = {0x09, 0x81, 0x49, 0x01, 0x06, 0x8F, 0x51};
  // In the head above, 81 49 is 201, that is 100 items, and 8F 51 is 2001, that is 1000 bytes.
  // Together with the 99 references below this fills the array exactly.
  refs.insert(refs.end(), 1000, 'x');
  for (int i = 0; i < 99; ++i) refs.insert(refs.end(), {0x06, 0x00});
  EXPECT_TRUE(decode(refs));
  Limits tight;
  // The stream itself is far smaller than this, so it can be refused only if each reference is
  // charged with the full length of its text.
  tight.maxTextBytes = 50000;
  EXPECT_FALSE(decode(refs, &error, tight));
  EXPECT_NE(error.find("text over the limit"), std::string::npos);

  // The encoder keeps to the same depth limit, so what it writes can be read.
  Value deep = Value::null();
  // Wraps the null in 129 arrays, the same depth that the decoder refused above.
  for (int i = 0; i < 129; ++i) deep = Value::array({{}, {deep}});
  EXPECT_FALSE(encode(deep, &error));
  EXPECT_NE(error.find("nesting"), std::string::npos);
}

TEST(Amf3, EncoderRefusesWhatItCannotWrite) {
  std::string error;
  // The object holds a shared pointer to itself, a cycle that the encoder has to notice while it
  // walks the tree.
  auto loop = std::make_shared<Object>(Object::anonymous());
  loop->set("self", Value::shared(loop));
  EXPECT_FALSE(encode(Value::shared(loop), &error));
  EXPECT_NE(error.find("contains itself"), std::string::npos);
  loop->dynamicMembers.clear();  // break the cycle so the node is freed

  // An empty name ends the list of dynamic or associative members in the stream, so a member with
  // that name would be read as the end of the list. Objects and arrays are both checked.
  EXPECT_FALSE(encode(Value::object(Object::anonymous({{"", Value::null()}})), &error));
  EXPECT_FALSE(encode(Value::array({{{"", Value::null()}}, {}}), &error));
  // With the dynamic flag off the stream has no place for such members, so encode fails instead of
  // silently dropping "lost".
  Object sealedOnly = Object::typed("T", {});
  sealedOnly.dynamicMembers = {{"lost", Value::null()}};
  EXPECT_FALSE(encode(Value::object(sealedOnly), &error));
}

TEST(Amf3, ObjectMembers) {
  Object o = Object::typed("T", {{"a", Value::integer(1)}});
  // An existing name is overwritten where it stands, here among the sealed members. A new name is
  // added as a dynamic member and turns the flag on, which is why just one dynamic member is
  // counted.
  o.set("a", Value::integer(2));
  o.set("b", Value::string("x"));
  EXPECT_EQ(*o.get("a")->asInteger(), 2);
  EXPECT_TRUE(o.dynamic);
  EXPECT_EQ(o.dynamicMembers.size(), 1u);
  // A repeated dynamic name in a stream keeps the later value in the earlier place.
  auto v = decode(Bytes{0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x03, 0x62, 0x04, 0x02, 0x00, 0x04, 0x03, 0x01});
  // The stream gives a = 1, b = 2, then name reference 0, which is "a" again, with 3. Two members
  // remain, "a" still first but now holding 3.
  ASSERT_TRUE(v);
  ASSERT_EQ(v->asObject()->dynamicMembers.size(), 2u);
  EXPECT_EQ(*v->asObject()->get("a")->asInteger(), 3);
  EXPECT_EQ(v->asObject()->dynamicMembers[0].first, "a");
}
