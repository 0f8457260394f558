#pragma once
// AMF3 (Action Message Format 3): a value model, an encoder and a decoder.
//
// Complex values (arrays, objects, byte arrays, vectors, dictionaries, dates and XML)
// are held by shared pointers, so that a value met twice in a stream (sent once, then
// referred to by index) decodes to one shared node and encodes back as a reference.
// A decoded value is therefore a tree whose nodes may be shared, never a graph with a
// cycle: a reference to an object whose reading has not finished (the object itself
// or one of its containers) is rejected, and the encoder refuses a cycle likewise.
// Code that walks every node of a decoded value should note that shared nodes can
// make the walk longer than the stream.
//
// Externalizable objects carry a class-specific body that cannot be read without the
// class, and are rejected.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/io/Bytes.hpp"

namespace engine::amf3 {

enum class Type : std::uint8_t {
  Undefined,
  Null,
  Boolean,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  VectorInt,
  VectorUInt,
  VectorDouble,
  VectorObject,
  Dictionary,
};

// The range of the format's integer (29 bits, two's complement). Integers outside it
// are written as doubles.
inline constexpr std::int64_t kIntegerMin = -(std::int64_t{1} << 28);
inline constexpr std::int64_t kIntegerMax = (std::int64_t{1} << 28) - 1;

struct Array;
struct Object;
struct VectorInt;
struct VectorUInt;
struct VectorDouble;
struct VectorObject;
struct Dictionary;
struct XmlText {
  std::string text;
};
struct Date {
  double msSinceEpoch = 0;  // UTC
};

class Value {
 public:
  Value() = default;  // undefined

  static Value undefined() { return {}; }
  static Value null();
  static Value boolean(bool b);
  static Value integer(std::int64_t i);
  static Value number(double d);
  static Value string(std::string s);
  static Value xmlDocument(std::string text);  // the legacy XML document type
  static Value xml(std::string text);
  static Value date(double msSinceEpoch);
  // Each of these takes its argument into a new shared node.
  static Value array(Array a);
  static Value object(Object o);
  static Value byteArray(Bytes b);
  static Value vectorInt(VectorInt v);
  static Value vectorUInt(VectorUInt v);
  static Value vectorDouble(VectorDouble v);
  static Value vectorObject(VectorObject v);
  static Value dictionary(Dictionary d);
  // Wraps an existing node, so that two values share it.
  static Value shared(std::shared_ptr<Array> a);
  static Value shared(std::shared_ptr<Object> o);
  static Value shared(std::shared_ptr<Bytes> b);

  Type type() const { return _type; }
  bool isUndefined() const { return _type == Type::Undefined; }
  bool isNull() const { return _type == Type::Null; }

  // Typed views: none (or null) when the value is of another type.
  std::optional<bool> asBool() const;
  std::optional<std::int64_t> asInteger() const;  // integers only
  std::optional<double> asNumber() const;         // integers and doubles
  const std::string* asString() const;
  const std::string* asXmlText() const;  // either XML type
  std::optional<double> asDate() const;  // milliseconds since the epoch
  const Array* asArray() const;
  const Object* asObject() const;
  const Bytes* asBytes() const;
  const VectorInt* asVectorInt() const;
  const VectorUInt* asVectorUInt() const;
  const VectorDouble* asVectorDouble() const;
  const VectorObject* asVectorObject() const;
  const Dictionary* asDictionary() const;
  // The shared node of a complex value (null for the others), for identity and edits.
  const void* node() const;
  std::shared_ptr<Object> objectNode() const;
  std::shared_ptr<Array> arrayNode() const;

  // Deep comparison of type and content (doubles by their bits, so NaN equals
  // itself and 0 differs from -0). Sharing is not compared.
  friend bool operator==(const Value& a, const Value& b);

 private:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<XmlText>,
                               std::shared_ptr<Date>, std::shared_ptr<Array>, std::shared_ptr<Object>,
                               std::shared_ptr<Bytes>, std::shared_ptr<VectorInt>, std::shared_ptr<VectorUInt>,
                               std::shared_ptr<VectorDouble>, std::shared_ptr<VectorObject>,
                               std::shared_ptr<Dictionary>>;
  Value(Type t, Storage s) : _type(t), _storage(std::move(s)) {}

  Type _type = Type::Undefined;
  Storage _storage;
};

using Member = std::pair<std::string, Value>;

// An array: the associative part (name/value pairs, in stream order) and the dense part.
struct Array {
  std::vector<Member> associative;
  std::vector<Value> dense;
};

// An object: its traits (class name, dynamic or not, the names of its sealed members)
// and its members. Objects of equal traits share one traits entry in a stream.
struct Object {
  std::string className;  // empty for an anonymous object
  bool dynamic = false;
  std::vector<Member> sealed;          // in the order of the traits
  std::vector<Member> dynamicMembers;  // written only when dynamic; names not empty

  static Object anonymous(std::vector<Member> members = {});
  static Object typed(std::string className, std::vector<Member> sealed);

  // The member of that name: sealed members first, then dynamic ones; null if none.
  const Value* get(std::string_view name) const;
  // Replaces the member of that name, or adds it as a dynamic member.
  void set(std::string name, Value value);
};

struct VectorInt {
  bool fixed = false;
  std::vector<std::int32_t> items;
};
struct VectorUInt {
  bool fixed = false;
  std::vector<std::uint32_t> items;
};
struct VectorDouble {
  bool fixed = false;
  std::vector<double> items;
};
struct VectorObject {
  bool fixed = false;
  std::string typeName;  // the item type's name, as written by the sender
  std::vector<Value> items;
};
struct Dictionary {
  bool weakKeys = false;
  std::vector<std::pair<Value, Value>> entries;
};

struct Limits {
  // Containers (arrays, objects, object vectors, dictionaries) inside each other.
  std::size_t maxDepth = 128;
  // Bytes of text a decoded value may hold in all, each string reference and
  // each copy of a member name counted again: bounds what a short stream of
  // references can make.
  std::size_t maxTextBytes = std::size_t{64} << 20;
};

// One value with its own reference tables, as a complete stream. None when the
// value (or a value inside it) cannot be written: a cycle, nesting beyond the
// depth limit, an empty dynamic member or associative name, a text or byte array
// too long for the format. The reason goes to *error when given.
std::optional<Bytes> encode(const Value& value, std::string* error = nullptr, const Limits& limits = {});

// Decodes the one value that makes up the bytes; bytes left after it are an error.
std::optional<Value> decode(ByteView bytes, std::string* error = nullptr, const Limits& limits = {});
// Decodes the value at the start of the bytes and says how many bytes it took.
std::optional<Value> decodePrefix(ByteView bytes, std::size_t& consumed, std::string* error = nullptr,
                                  const Limits& limits = {});

}  // namespace engine::amf3
