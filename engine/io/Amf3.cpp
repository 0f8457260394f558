/*
 * Turns Value trees into AMF3 bytes and back. Value pairs a type tag with a variant: scalars and
 * strings sit inside it, complex values behind shared pointers, and the address of such a node is
 * its identity. Encoder and Decoder walk a value recursively and number strings, complex nodes and
 * traits in the order they meet them; the stream holds only the indices, so both must add table
 * entries at the same points or later references resolve wrongly. Each encode or decode call
 * starts with fresh tables. Errors are kept as the first reason found, while false travels up
 * through the calls and comes out as nullopt.
 */
#include "engine/io/Amf3.hpp"

#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace engine::amf3 {

namespace {

// The bytes on the wire. They don't match the numbering of Type (false and true have a marker
// each, while Type has one Boolean), so neither can be cast to the other.
enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDocument = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUInt = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

// 536870911, the largest value u29 can write: three bytes carry 7 bits each and the fourth carries
// 8.
constexpr std::uint32_t kU29Max = (1u << 29) - 1;
// Lengths, counts and reference indices share the U29 with a flag bit.
constexpr std::uint32_t kCountMax = (1u << 28) - 1;
// An object's sealed member count shares it with four flag bits.
constexpr std::uint32_t kSealedMax = (1u << 25) - 1;

// The bits of a double as an integer. Comparing them tells 0 from -0 and matches a NaN with
// itself, and shifting them gives the same byte order on any host.
std::uint64_t bitsOf(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

double doubleOf(std::uint64_t u) {
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Values

Value Value::null() { return Value(Type::Null, std::monostate{}); }
// The factories keep the tag and the variant's alternative in step, and the views below rely on
// that. Null needs its own tag because it stores the same monostate as undefined.
Value Value::boolean(bool b) { return Value(Type::Boolean, b); }
// Any 64-bit integer is accepted here. The 29-bit range matters only on encoding, so 268435456
// (one above kIntegerMax) is held as an integer but decodes again as a double.
Value Value::integer(std::int64_t i) { return Value(Type::Integer, i); }
Value Value::number(double d) { return Value(Type::Double, d); }
Value Value::string(std::string s) { return Value(Type::String, std::move(s)); }
// Both XML types hold an XmlText node and differ only in the tag. Code that must tell them apart
// has to look at type(), not at the storage.
Value Value::xmlDocument(std::string text) {
  return Value(Type::XmlDocument, std::make_shared<XmlText>(XmlText{std::move(text)}));
}
Value Value::xml(std::string text) { return Value(Type::Xml, std::make_shared<XmlText>(XmlText{std::move(text)})); }
Value Value::date(double ms) { return Value(Type::Date, std::make_shared<Date>(Date{ms})); }
Value Value::array(Array a) { return Value(Type::Array, std::make_shared<Array>(std::move(a))); }
Value Value::object(Object o) { return Value(Type::Object, std::make_shared<Object>(std::move(o))); }
Value Value::byteArray(Bytes b) { return Value(Type::ByteArray, std::make_shared<Bytes>(std::move(b))); }
Value Value::vectorInt(VectorInt v) { return Value(Type::VectorInt, std::make_shared<VectorInt>(std::move(v))); }
Value Value::vectorUInt(VectorUInt v) { return Value(Type::VectorUInt, std::make_shared<VectorUInt>(std::move(v))); }
Value Value::vectorDouble(VectorDouble v) {
  return Value(Type::VectorDouble, std::make_shared<VectorDouble>(std::move(v)));
}
Value Value::vectorObject(VectorObject v) {
  return Value(Type::VectorObject, std::make_shared<VectorObject>(std::move(v)));
}
Value Value::dictionary(Dictionary d) { return Value(Type::Dictionary, std::make_shared<Dictionary>(std::move(d))); }
// A null pointer becomes the null value, so a Value tagged as complex never holds an empty pointer
// through these calls. The views and the encoder dereference nodes without a check and depend on
// it.
Value Value::shared(std::shared_ptr<Array> a) { return a ? Value(Type::Array, std::move(a)) : null(); }
Value Value::shared(std::shared_ptr<Object> o) { return o ? Value(Type::Object, std::move(o)) : null(); }
Value Value::shared(std::shared_ptr<Bytes> b) { return b ? Value(Type::ByteArray, std::move(b)) : null(); }

std::optional<bool> Value::asBool() const {
  if (auto p = std::get_if<bool>(&_storage)) return *p;
  return std::nullopt;
}
std::optional<std::int64_t> Value::asInteger() const {
  if (auto p = std::get_if<std::int64_t>(&_storage)) return *p;
  return std::nullopt;
}
// Widens a stored integer, so callers can treat both numeric types alike. Integers beyond 2^53 in
// magnitude may be rounded.
std::optional<double> Value::asNumber() const {
  if (auto p = std::get_if<std::int64_t>(&_storage)) return static_cast<double>(*p);
  if (auto p = std::get_if<double>(&_storage)) return *p;
  return std::nullopt;
}
const std::string* Value::asString() const { return std::get_if<std::string>(&_storage); }
// Tests the stored alternative, not the tag, which is why one lookup serves both XML types. The
// pointer leads into the shared node and is valid only while some Value or pointer keeps that node
// alive.
const std::string* Value::asXmlText() const {
  auto p = std::get_if<std::shared_ptr<XmlText>>(&_storage);
  return p ? &(*p)->text : nullptr;
}
std::optional<double> Value::asDate() const {
  if (auto p = std::get_if<std::shared_ptr<Date>>(&_storage)) return (*p)->msSinceEpoch;
  return std::nullopt;
}

// Defines a view that gives the raw node pointer, or null when the variant holds another
// alternative. Ownership stays with the Value.
#define ENGINE_AMF3_VIEW(Name, T)                                \
  const T* Value::Name() const {                                 \
    auto p = std::get_if<std::shared_ptr<T>>(&_storage);         \
    return p ? p->get() : nullptr;                               \
  }
ENGINE_AMF3_VIEW(asArray, Array)
ENGINE_AMF3_VIEW(asObject, Object)
ENGINE_AMF3_VIEW(asBytes, Bytes)
ENGINE_AMF3_VIEW(asVectorInt, VectorInt)
ENGINE_AMF3_VIEW(asVectorUInt, VectorUInt)
ENGINE_AMF3_VIEW(asVectorDouble, VectorDouble)
ENGINE_AMF3_VIEW(asVectorObject, VectorObject)
ENGINE_AMF3_VIEW(asDictionary, Dictionary)
#undef ENGINE_AMF3_VIEW

const void* Value::node() const {
  return std::visit(
      [](const auto& s) -> const void* {
        using S = std::decay_t<decltype(s)>;
        // These alternatives live inside the Value and have no shared identity. A new inline
        // alternative must be added to this list, or the branch below would call get() on it.
        if constexpr (std::is_same_v<S, std::monostate> || std::is_same_v<S, bool> ||
                      std::is_same_v<S, std::int64_t> || std::is_same_v<S, double> ||
                      std::is_same_v<S, std::string>) {
          return nullptr;
        } else {
          return s.get();
        }
      },
      _storage);
}

// Hands out shared ownership of a mutable node. An edit made through it shows in every Value that
// shares the node, unlike an edit to a copied Object.
std::shared_ptr<Object> Value::objectNode() const {
  auto p = std::get_if<std::shared_ptr<Object>>(&_storage);
  return p ? *p : nullptr;
}

std::shared_ptr<Array> Value::arrayNode() const {
  auto p = std::get_if<std::shared_ptr<Array>>(&_storage);
  return p ? *p : nullptr;
}

namespace {

// Deep equality. A pair of nodes under comparison counts as equal when met again,
// which keeps shared nodes from being compared more than once.
class Comparer {
 public:
  // The tags are compared first, so the dereferences below find the same alternative on both
  // sides. It also means that integer 1 and double 1.0 are unequal.
  bool equal(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
      case Type::Undefined:
      case Type::Null:
        return true;
      case Type::Boolean:
        return *a.asBool() == *b.asBool();
      case Type::Integer:
        return *a.asInteger() == *b.asInteger();
      case Type::Double:
        return bitsOf(*a.asNumber()) == bitsOf(*b.asNumber());
      case Type::String:
        return *a.asString() == *b.asString();
      default:
        break;
    }
    const void* na = a.node();
    const void* nb = b.node();
    if (na == nb) return true;
    // Counting a pair met again as equal can't hide a difference: if its first comparison fails,
    // false goes straight up through values, members and the dictionary loop, and the whole
    // comparison ends. If that comparison is still running, its own result decides. This also
    // makes the walk end on nodes that contain themselves.
    if (!_seen.insert({na, nb}).second) return true;
    switch (a.type()) {
      case Type::XmlDocument:
      case Type::Xml:
        return *a.asXmlText() == *b.asXmlText();
      case Type::Date:
        return bitsOf(*a.asDate()) == bitsOf(*b.asDate());
      case Type::ByteArray:
        return *a.asBytes() == *b.asBytes();
      case Type::VectorInt:
        return a.asVectorInt()->fixed == b.asVectorInt()->fixed && a.asVectorInt()->items == b.asVectorInt()->items;
      case Type::VectorUInt:
        return a.asVectorUInt()->fixed == b.asVectorUInt()->fixed &&
               a.asVectorUInt()->items == b.asVectorUInt()->items;
      case Type::VectorDouble: {
        // Compared item by item through bitsOf, since == on the vectors would make NaN differ from
        // itself and 0 equal to -0.
        auto &x = *a.asVectorDouble(), &y = *b.asVectorDouble();
        if (x.fixed != y.fixed || x.items.size() != y.items.size()) return false;
        for (std::size_t i = 0; i < x.items.size(); ++i)
          if (bitsOf(x.items[i]) != bitsOf(y.items[i])) return false;
        return true;
      }
      case Type::VectorObject: {
        auto &x = *a.asVectorObject(), &y = *b.asVectorObject();
        return x.fixed == y.fixed && x.typeName == y.typeName && values(x.items, y.items);
      }
      case Type::Array: {
        auto &x = *a.asArray(), &y = *b.asArray();
        return members(x.associative, y.associative) && values(x.dense, y.dense);
      }
      case Type::Object: {
        auto &x = *a.asObject(), &y = *b.asObject();
        return x.className == y.className && x.dynamic == y.dynamic && members(x.sealed, y.sealed) &&
               members(x.dynamicMembers, y.dynamicMembers);
      }
      case Type::Dictionary: {
        // Entries are compared by position, so two dictionaries with the same pairs in another
        // order are unequal.
        auto &x = *a.asDictionary(), &y = *b.asDictionary();
        if (x.weakKeys != y.weakKeys || x.entries.size() != y.entries.size()) return false;
        for (std::size_t i = 0; i < x.entries.size(); ++i)
          if (!equal(x.entries[i].first, y.entries[i].first) || !equal(x.entries[i].second, y.entries[i].second))
            return false;
        return true;
      }
      default:
        return false;
    }
  }

 private:
  bool values(const std::vector<Value>& x, const std::vector<Value>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!equal(x[i], y[i])) return false;
    return true;
  }
  // Order counts here too: a=1, b=2 differs from b=2, a=1.
  bool members(const std::vector<Member>& x, const std::vector<Member>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (x[i].first != y[i].first || !equal(x[i].second, y[i].second)) return false;
    return true;
  }

  // Pairs of node addresses, left node first. They mean something only while both values are alive
  // and unchanged, so operator== makes a new Comparer for each call.
  std::set<std::pair<const void*, const void*>> _seen;
};

}  // namespace

bool operator==(const Value& a, const Value& b) { return Comparer().equal(a, b); }

// The dynamic flag is set even with no members, so an empty anonymous object still encodes with
// dynamic traits.
Object Object::anonymous(std::vector<Member> members) {
  Object o;
  o.dynamic = true;
  o.dynamicMembers = std::move(members);
  return o;
}

// Leaves dynamic false: the object has exactly the sealed members given, until set adds a name
// that isn't among them.
Object Object::typed(std::string className, std::vector<Member> sealed) {
  Object o;
  o.className = std::move(className);
  o.sealed = std::move(sealed);
  return o;
}

// A linear search. The pointer leads into one of the member vectors, so a later set that adds a
// member may leave it dangling.
const Value* Object::get(std::string_view name) const {
  for (auto& m : sealed)
    if (m.first == name) return &m.second;
  for (auto& m : dynamicMembers)
    if (m.first == name) return &m.second;
  return nullptr;
}

void Object::set(std::string name, Value value) {
  for (auto& m : sealed) {
    if (m.first == name) {
      m.second = std::move(value);
      return;
    }
  }
  for (auto& m : dynamicMembers) {
    if (m.first == name) {
      m.second = std::move(value);
      return;
    }
  }
  // The encoder refuses dynamic members on an object without this flag, so adding one has to raise
  // it. That changes the object's traits: a typed object extended this way no longer shares a
  // traits entry with its unextended siblings.
  dynamic = true;
  dynamicMembers.emplace_back(std::move(name), std::move(value));
}

// ---------------------------------------------------------------------------------
// Encoder

namespace {

// What makes two objects share traits: class name, dynamic flag and the sealed names in order. The
// defaulted comparison supplies the ordering that std::map needs, and the same names in another
// order make a different key.
struct TraitsKey {
  std::string className;
  bool dynamic;
  std::vector<std::string> names;
  auto operator<=>(const TraitsKey&) const = default;
};

// Writes one value by recursion, appending to out. For a failure the first reason stays in error
// and out is left with a partial stream, so encode hands out the bytes only when write gives true.
class Encoder {
 public:
  explicit Encoder(const Limits& limits) : _limits(limits) {}

  Bytes out;
  std::string error;

  // The depth passed in is the number of containers around v, 0 for the outermost value. Only
  // containers add to it.
  bool write(const Value& v, std::size_t depth) {
    switch (v.type()) {
      case Type::Undefined:
        return byte(kUndefined);
      case Type::Null:
        return byte(kNull);
      case Type::Boolean:
        return byte(*v.asBool() ? kTrue : kFalse);
      case Type::Integer: {
        std::int64_t i = *v.asInteger();
        if (i < kIntegerMin || i > kIntegerMax) return writeDouble(static_cast<double>(i));
        byte(kInteger);
        // Masking keeps the low 29 bits of the two's complement form. For -1 that is 0x1FFFFFFF,
        // written as FF FF FF FF; the decoder sees bit 28 set and subtracts 2^29 to get -1 back.
        return u29(static_cast<std::uint32_t>(i) & kU29Max);
      }
      case Type::Double:
        return writeDouble(*v.asNumber());
      case Type::String:
        byte(kString);
        return string(*v.asString());
      case Type::XmlDocument:
      case Type::Xml:
        byte(v.type() == Type::Xml ? kXml : kXmlDocument);
        // reference gives true both for a reference written and for a cycle found, so error
        // decides which it was. The marker is already out at this point, as a reference needs it
        // too.
        if (reference(v.node())) return error.empty();
        return blob(asBytes(*v.asXmlText()));
      case Type::Date:
        byte(kDate);
        if (reference(v.node())) return error.empty();
        // A date has no length, so only the flag bit for an inline value is written, with the
        // other bits zero.
        u29(1);
        return rawDouble(*v.asDate());
      case Type::ByteArray:
        byte(kByteArray);
        if (reference(v.node())) return error.empty();
        return blob(*v.asBytes());
      case Type::VectorInt:
        return numbers(kVectorInt, v, v.asVectorInt()->fixed, v.asVectorInt()->items);
      case Type::VectorUInt:
        return numbers(kVectorUInt, v, v.asVectorUInt()->fixed, v.asVectorUInt()->items);
      case Type::VectorDouble:
        return numbers(kVectorDouble, v, v.asVectorDouble()->fixed, v.asVectorDouble()->items);
      case Type::VectorObject:
      case Type::Array:
      case Type::Object:
      case Type::Dictionary:
        return container(v, depth + 1);
    }
    return fail("unknown value type");
  }

 private:
  // Keeps the first reason only, so the innermost cause survives while callers unwind. Giving
  // false lets a check fail and return in one statement.
  bool fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }

  bool byte(std::uint8_t b) {
    out.push_back(b);
    return true;
  }

  // Big-endian groups of 7 bits, with the high bit set on each byte that has another after it. 300
  // is 0x12C and becomes 82 2C: 300 >> 7 is 2, with the high bit added, then the low 7 bits.
  bool u29(std::uint32_t v) {
    if (v > kU29Max) return fail("integer field over 29 bits");
    if (v < 0x80) {
      byte(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
      byte(static_cast<std::uint8_t>((v >> 7) | 0x80));
      byte(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
      byte(static_cast<std::uint8_t>((v >> 14) | 0x80));
      byte(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
      byte(static_cast<std::uint8_t>(v & 0x7F));
    } else {
      // In the four-byte form the last byte carries 8 whole bits and no continuation flag, so the
      // shifts are 22, 15 and 8 instead of multiples of 7.
      byte(static_cast<std::uint8_t>((v >> 22) | 0x80));
      byte(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
      byte(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
      byte(static_cast<std::uint8_t>(v & 0xFF));
    }
    return true;
  }

  // The low bit set marks an inline value with its length; clear, it marks a table index. A length
  // of 3 is written as 7, while a reference to entry 3 is written as 6. The check comes before the
  // cast, which would otherwise cut a large size to 32 bits.
  bool count(std::size_t n) {
    if (n > kCountMax) return fail("length over the format's limit");
    return u29((static_cast<std::uint32_t>(n) << 1) | 1);
  }

  bool be32(std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) byte(static_cast<std::uint8_t>(v >> s));
    return true;
  }

  bool rawDouble(double d) {
    std::uint64_t u = bitsOf(d);
    for (int s = 56; s >= 0; s -= 8) byte(static_cast<std::uint8_t>(u >> s));
    return true;
  }

  bool writeDouble(double d) {
    byte(kDouble);
    return rawDouble(d);
  }

  bool blob(ByteView b) {
    if (!count(b.size())) return false;
    out.insert(out.end(), b.begin(), b.end());
    return true;
  }

  // UTF-8-vr: the empty string inline, others once inline and by index afterwards.
  bool string(const std::string& s) {
    // The empty string never enters the table, here or in the decoder. Giving it an index on one
    // side would shift all later string references.
    if (s.empty()) return byte(0x01);
    if (auto it = _strings.find(s); it != _strings.end()) return u29(it->second << 1);
    if (!blob(asBytes(s))) return false;
    // The table serves string values, member names, class names and vector type names alike. Text
    // of XML values goes through blob instead and takes no index. Past the largest index that
    // fits, strings are simply written inline again.
    if (_strings.size() <= kCountMax) _strings.emplace(s, static_cast<std::uint32_t>(_strings.size()));
    return true;
  }

  // Writes a reference when the node was written before and gives true; otherwise
  // enters it in the table and gives false, and the caller writes it inline.
  bool reference(const void* node) {
    if (auto it = _objects.find(node); it != _objects.end()) {
      // The node is in the table but its contents are still being written, so this would be a
      // reference to one of its own containers. fail gives false, hence the negation: the caller
      // must take this as handled and then find the error set.
      if (_open.count(node)) return !fail("a value contains itself");
      u29(it->second << 1);
      return true;
    }
    // The index is taken before the contents are written, so a container comes before its
    // children: in an array holding one byte array, the array is 0 and the byte array 1. The
    // decoder reserves its slots in the same order.
    if (_objectCount <= kCountMax) _objects.emplace(node, _objectCount);
    ++_objectCount;
    return false;
  }

  // Shared by the three numeric vectors. After the marker come the count, the fixed flag and the
  // items at full width, so a signed -2 goes out as FF FF FF FE.
  template <class T>
  bool numbers(std::uint8_t marker, const Value& v, bool fixed, const std::vector<T>& items) {
    byte(marker);
    if (reference(v.node())) return error.empty();
    if (!count(items.size())) return false;
    byte(fixed ? 1 : 0);
    for (T item : items) {
      if constexpr (std::is_same_v<T, double>) {
        rawDouble(item);
      } else {
        be32(static_cast<std::uint32_t>(item));
      }
    }
    return true;
  }

  // Writes name and value pairs, then the empty name that ends the list. An empty name inside it
  // would be read as that end and the rest misread, hence the refusal.
  bool members(const std::vector<Member>& ms, const char* what) {
    for (auto& [name, value] : ms) {
      if (name.empty()) return fail(std::string("empty ") + what + " name");
      if (!string(name) || !write(value, _depth)) return false;
    }
    return byte(0x01);
  }

  // The depth given already includes this container, so with maxDepth 128 the 128th nested level
  // is written and the 129th refused.
  bool container(const Value& v, std::size_t depth) {
    if (depth > _limits.maxDepth) return fail("nesting deeper than the limit");
    static constexpr std::uint8_t markers[] = {kVectorObject, kArray, kObject, kDictionary};
    Type t = v.type();
    byte(markers[t == Type::VectorObject ? 0 : t == Type::Array ? 1 : t == Type::Object ? 2 : 3]);
    if (reference(v.node())) return error.empty();
    // Marks the node as unfinished until its contents are out. Without this a cycle would go out
    // as an ordinary reference, which the decoder rejects.
    _open.insert(v.node());
    std::size_t outer = _depth;
    // members, values and object take no depth and read it from _depth. The outer level is put
    // back below, as the enclosing container may still have siblings of this one to write.
    _depth = depth;
    bool ok = false;
    if (t == Type::VectorObject) {
      auto& vo = *v.asVectorObject();
      ok = count(vo.items.size()) && byte(vo.fixed ? 1 : 0) && string(vo.typeName) && values(vo.items);
    } else if (t == Type::Array) {
      auto& a = *v.asArray();
      // The dense count comes first, then the associative pairs, and only then the dense items.
      // The decoder reads in this order.
      ok = count(a.dense.size()) && members(a.associative, "associative") && values(a.dense);
    } else if (t == Type::Object) {
      ok = object(*v.asObject());
    } else {
      auto& d = *v.asDictionary();
      ok = count(d.entries.size()) && byte(d.weakKeys ? 1 : 0);
      for (std::size_t i = 0; ok && i < d.entries.size(); ++i)
        ok = write(d.entries[i].first, depth) && write(d.entries[i].second, depth);
    }
    _depth = outer;
    _open.erase(v.node());
    return ok;
  }

  bool values(const std::vector<Value>& vs) {
    for (auto& item : vs)
      if (!write(item, _depth)) return false;
    return true;
  }

  // Writes the traits, by index or in full, then the sealed values in the order of the traits,
  // then the dynamic pairs. Sealed values go out without names, so their order alone ties them to
  // their members.
  bool object(const Object& o) {
    if (!o.dynamic && !o.dynamicMembers.empty()) return fail("dynamic members on an object without dynamic traits");
    if (o.sealed.size() > kSealedMax) return fail("too many sealed members");
    TraitsKey key{o.className, o.dynamic, {}};
    key.names.reserve(o.sealed.size());
    for (auto& m : o.sealed) key.names.push_back(m.first);
    if (auto it = _traits.find(key); it != _traits.end()) {
      // Bit 0 says that the object is inline and bit 1, clear, that its traits are a reference;
      // the index starts at bit 2. Traits 1 are written as 5.
      if (!u29((it->second << 2) | 0x01)) return false;
    } else {
      // Bits 0 and 1 mean inline object with inline traits, bit 3 means dynamic, and the sealed
      // count starts at bit 4. Two sealed members without the dynamic flag give 0x23; an anonymous
      // object with dynamic members only gives 0x0B.
      std::uint32_t flags = 0x03 | (o.dynamic ? 0x08 : 0);
      if (!u29((static_cast<std::uint32_t>(o.sealed.size()) << 4) | flags) || !string(o.className)) return false;
      for (auto& n : key.names)
        if (!string(n)) return false;
      // Entered after the names and before the values, so that objects nested in the sealed values
      // can already refer to these traits. The bound is half that of the other tables because a
      // traits index has one flag bit more beside it.
      if (_traits.size() <= kCountMax >> 1) _traits.emplace(std::move(key), static_cast<std::uint32_t>(_traits.size()));
    }
    for (auto& m : o.sealed)
      if (!write(m.second, _depth)) return false;
    return !o.dynamic || members(o.dynamicMembers, "dynamic member");
  }

  // A reference, so the limits must outlive the encoder; encode keeps both within one call.
  const Limits& _limits;
  std::size_t _depth = 0;
  std::unordered_map<std::string, std::uint32_t> _strings;
  // Keyed by address, which identifies a node only as long as the value being encoded stays alive
  // and unmodified.
  std::unordered_map<const void*, std::uint32_t> _objects;
  // Counts inline nodes even when they no longer get an index, so an address is never paired with
  // a wrong number.
  std::uint32_t _objectCount = 0;
  std::unordered_set<const void*> _open;
  std::map<TraitsKey, std::uint32_t> _traits;
};

}  // namespace

std::optional<Bytes> encode(const Value& value, std::string* error, const Limits& limits) {
  try {
    Encoder e(limits);
    if (e.write(value, 0)) return std::move(e.out);
    if (error) *error = e.error;
  } catch (const std::exception& ex) {
    if (error) *error = std::string("out of memory: ") + ex.what();
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------
// Decoder

namespace {

// Reads one value from the front of the input, with pos as the only cursor; it never passes the
// end, as reads are preceded by need or fits. The tables grow as the stream is read, so an index
// can only name something that came earlier.
class Decoder {
 public:
  Decoder(ByteView in, const Limits& limits) : _in(in), _limits(limits) {}

  std::size_t pos = 0;
  std::string error;

  bool read(Value& out, std::size_t depth) {
    std::uint8_t marker;
    if (!u8(marker)) return false;
    switch (marker) {
      case kUndefined:
        out = Value::undefined();
        return true;
      case kNull:
        out = Value::null();
        return true;
      case kFalse:
      case kTrue:
        out = Value::boolean(marker == kTrue);
        return true;
      case kInteger: {
        std::uint32_t u;
        if (!u29(u)) return false;
        std::int64_t i = u;
        // Bit 28 is the sign of the 29-bit integer: 0x10000000 becomes -268435456, which is
        // kIntegerMin.
        if (u & 0x10000000u) i -= std::int64_t{1} << 29;
        out = Value::integer(i);
        return true;
      }
      case kDouble: {
        double d;
        if (!rawDouble(d)) return false;
        out = Value::number(d);
        return true;
      }
      case kString: {
        std::string s;
        if (!string(s)) return false;
        out = Value::string(std::move(s));
        return true;
      }
      case kXmlDocument:
      case kXml:
      case kDate:
      case kByteArray:
      case kVectorInt:
      case kVectorUInt:
      case kVectorDouble:
      case kVectorObject:
      case kArray:
      case kObject:
      case kDictionary:
        return complex(marker, out, depth);
      default:
        return fail("unknown type marker " + std::to_string(marker));
    }
  }

 private:
  struct Traits {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> names;
    std::size_t textBytes = 0;  // class name and member names, charged per object
  };

  // The position is where reading stopped when the fault was found, which can lie just after the
  // field at fault.
  bool fail(const std::string& why) {
    if (error.empty()) error = why + " at byte " + std::to_string(pos);
    return false;
  }

  std::size_t remaining() const { return _in.size() - pos; }

  bool need(std::size_t n) { return n <= remaining() || fail("truncated"); }

  bool u8(std::uint8_t& b) {
    if (!need(1)) return false;
    b = _in[pos++];
    return true;
  }

  // Up to four bytes, the last taken whole: 7 + 7 + 7 + 8 bits. Longer forms than needed are
  // accepted, so 80 01 reads as 1 just like 01 does.
  bool u29(std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!u8(b)) return false;
      if (i == 3) {
        v = (v << 8) | b;
        return true;
      }
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return true;
  }

  bool be32(std::uint32_t& v) {
    if (!need(4)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | _in[pos++];
    return true;
  }

  bool rawDouble(double& d) {
    if (!need(8)) return false;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u = (u << 8) | _in[pos++];
    d = doubleOf(u);
    return true;
  }

  // Adds to one running total for the whole decode, before the text is copied. A short reference
  // can repeat a long string many times, so the size of the input alone doesn't bound the memory
  // used.
  bool charge(std::size_t n) {
    _text += n;
    return _text <= _limits.maxTextBytes || fail("text over the limit");
  }

  // A declared count of items of at least `each` bytes must fit in what is left.
  bool fits(std::size_t n, std::size_t each, const char* what) {
    // Dividing what is left avoids a product that could overflow. With 10 bytes left and items of
    // 4, a count of 2 passes and 3 fails. Callers check this before sizing a vector, so a false
    // count can't cause a huge allocation.
    if (n > remaining() / each) return fail(std::string(what) + " of " + std::to_string(n) + " longer than the data");
    return true;
  }

  bool bytes(std::size_t n, std::string& s) {
    if (!fits(n, 1, "text")) return false;
    s.assign(reinterpret_cast<const char*>(_in.data() + pos), n);
    pos += n;
    return true;
  }

  bool string(std::string& s) {
    std::uint32_t u;
    if (!u29(u)) return false;
    std::uint32_t n = u >> 1;
    if (!(u & 1)) {
      if (n >= _strings.size()) return fail("reference to string " + std::to_string(n) + " not yet read");
      if (!charge(_strings[n].size())) return false;
      s = _strings[n];
      return true;
    }
    if (!charge(n) || !bytes(n, s)) return false;
    // Empty strings are skipped to match the encoder's numbering.
    if (!s.empty()) _strings.push_back(s);
    return true;
  }

  // Reads what follows the marker of a complex value. A reference copies the stored Value, which
  // copies the shared pointer and not the contents, so both places lead to one node. The type
  // comes from the table entry, not from the marker in front of the reference.
  bool complex(std::uint8_t marker, Value& out, std::size_t depth) {
    std::uint32_t u;
    if (!u29(u)) return false;
    std::uint32_t n = u >> 1;
    if (!(u & 1)) {
      if (n >= _objects.size()) return fail("reference to object " + std::to_string(n) + " not yet read");
      if (!_objects[n]) return fail("object " + std::to_string(n) + " refers to itself");
      out = *_objects[n];
      return true;
    }
    bool container = marker == kArray || marker == kObject || marker == kVectorObject || marker == kDictionary;
    if (container && depth + 1 > _limits.maxDepth) return fail("nesting deeper than the limit");
    std::size_t slot = _objects.size();
    // The slot is taken before the contents are read, so nested values get later indices. While it
    // stays empty, a reference to it from inside is refused above, which keeps decoded values free
    // of cycles.
    _objects.emplace_back();
    bool ok = false;
    switch (marker) {
      case kXmlDocument:
      case kXml: {
        std::string s;
        ok = charge(n) && bytes(n, s);
        if (ok) out = marker == kXml ? Value::xml(std::move(s)) : Value::xmlDocument(std::move(s));
        break;
      }
      case kDate: {
        double ms;
        ok = rawDouble(ms);
        if (ok) out = Value::date(ms);
        break;
      }
      case kByteArray:
        ok = fits(n, 1, "byte array");
        if (ok) {
          out = Value::byteArray(Bytes(_in.begin() + static_cast<std::ptrdiff_t>(pos),
                                       _in.begin() + static_cast<std::ptrdiff_t>(pos + n)));
          pos += n;
        }
        break;
      case kVectorInt: {
        VectorInt v;
        ok = fixedFlag(v.fixed) && fits(n, 4, "vector") && ints(n, v.items);
        if (ok) out = Value::vectorInt(std::move(v));
        break;
      }
      case kVectorUInt: {
        VectorUInt v;
        ok = fixedFlag(v.fixed) && fits(n, 4, "vector") && ints(n, v.items);
        if (ok) out = Value::vectorUInt(std::move(v));
        break;
      }
      case kVectorDouble: {
        VectorDouble v;
        ok = fixedFlag(v.fixed) && fits(n, 8, "vector");
        v.items.resize(ok ? n : 0);
        for (std::size_t i = 0; ok && i < n; ++i) ok = rawDouble(v.items[i]);
        if (ok) out = Value::vectorDouble(std::move(v));
        break;
      }
      case kVectorObject: {
        VectorObject v;
        // Each item takes at least its marker byte, so a count above the bytes left can't be
        // right.
        ok = fixedFlag(v.fixed) && string(v.typeName) && fits(n, 1, "vector");
        if (ok) v.items.resize(n);
        for (std::size_t i = 0; ok && i < n; ++i) ok = read(v.items[i], depth + 1);
        if (ok) out = Value::vectorObject(std::move(v));
        break;
      }
      case kArray: {
        Array a;
        // The pairs stand before the dense items, so the dense count is checked against what is
        // left after them.
        ok = associative(a.associative, depth + 1) && fits(n, 1, "array");
        if (ok) a.dense.resize(n);
        for (std::size_t i = 0; ok && i < n; ++i) ok = read(a.dense[i], depth + 1);
        if (ok) out = Value::array(std::move(a));
        break;
      }
      case kObject: {
        Object o;
        // Passes the whole field instead of n, because for objects the bits above the lowest hold
        // traits flags and not a length.
        ok = object(u, o, depth + 1);
        if (ok) out = Value::object(std::move(o));
        break;
      }
      case kDictionary: {
        Dictionary d;
        // Two bytes at least for each entry: one marker for the key and one for the value.
        ok = fixedFlag(d.weakKeys) && fits(n, 2, "dictionary");
        if (ok) d.entries.resize(n);
        for (std::size_t i = 0; ok && i < n; ++i)
          ok = read(d.entries[i].first, depth + 1) && read(d.entries[i].second, depth + 1);
        if (ok) out = Value::dictionary(std::move(d));
        break;
      }
    }
    // Filled by index, since nested reads may have moved the vector's storage. From here on, later
    // values may refer to this one.
    if (ok) _objects[slot] = out;
    return ok;
  }

  bool fixedFlag(bool& f) {
    std::uint8_t b;
    if (!u8(b)) return false;
    f = b != 0;
    return true;
  }

  template <class T>
  bool ints(std::size_t n, std::vector<T>& items) {
    items.resize(n);
    for (auto& item : items) {
      std::uint32_t v;
      if (!be32(v)) return false;
      item = static_cast<T>(v);
    }
    return true;
  }

  // Name/value pairs up to the empty name; a repeated name replaces the earlier value.
  bool associative(std::vector<Member>& ms, std::size_t depth) {
    std::unordered_map<std::string, std::size_t> at;
    for (;;) {
      std::string name;
      if (!string(name)) return false;
      if (name.empty()) return true;
      Value v;
      if (!read(v, depth)) return false;
      if (auto it = at.find(name); it != at.end()) {
        ms[it->second].second = std::move(v);
      } else {
        at.emplace(name, ms.size());
        ms.emplace_back(std::move(name), std::move(v));
      }
    }
  }

  // Expects the field with bit 0 already found set. Bit 1 clear means a traits index from bit 2
  // up; otherwise bit 2 marks an externalizable class, bit 3 dynamic traits, and the sealed count
  // starts at bit 4.
  bool object(std::uint32_t u, Object& o, std::size_t depth) {
    const Traits* traits;
    if (!(u & 2)) {
      std::uint32_t t = u >> 2;
      if (t >= _traits.size()) return fail("reference to traits " + std::to_string(t) + " not yet read");
      traits = &_traits[t];
    } else {
      if (u & 4) return fail("externalizable objects are not supported");
      Traits tr;
      tr.dynamic = (u & 8) != 0;
      std::uint32_t count = u >> 4;
      if (!string(tr.className) || !fits(count, 1, "member list")) return false;
      tr.textBytes = tr.className.size();
      tr.names.resize(count);
      for (auto& name : tr.names) {
        if (!string(name)) return false;
        tr.textBytes += name.size();
      }
      // Added once the names are complete and before any value is read, as in the encoder, so
      // nested objects may refer to these traits.
      _traits.push_back(std::move(tr));
      traits = &_traits.back();
    }
    // Every object holds its own copy of the names.
    if (!charge(traits->textBytes) || !fits(traits->names.size(), 1, "member list")) return false;
    o.className = traits->className;
    o.dynamic = traits->dynamic;
    // read may add traits and move the table, which would leave the traits pointer dangling, so
    // nothing uses it after this copy.
    std::vector<std::string> names = traits->names;  // the table may grow while reading values
    o.sealed.reserve(names.size());
    for (auto& name : names) {
      Value v;
      if (!read(v, depth)) return false;
      o.sealed.emplace_back(std::move(name), std::move(v));
    }
    return !o.dynamic || associative(o.dynamicMembers, depth);
  }

  ByteView _in;
  const Limits& _limits;
  std::size_t _text = 0;
  std::vector<std::string> _strings;
  std::vector<std::optional<Value>> _objects;  // empty while the object is being read
  std::vector<Traits> _traits;
};

}  // namespace

// consumed is written only on success, so a caller must not rely on it after nullopt. Exceptions
// from the standard library, such as a failed allocation, are also turned into nullopt.
std::optional<Value> decodePrefix(ByteView bytes, std::size_t& consumed, std::string* error, const Limits& limits) {
  try {
    Decoder d(bytes, limits);
    Value v;
    if (d.read(v, 0)) {
      consumed = d.pos;
      return v;
    }
    if (error) *error = d.error;
  } catch (const std::exception& ex) {
    if (error) *error = std::string("out of memory: ") + ex.what();
  }
  return std::nullopt;
}

std::optional<Value> decode(ByteView bytes, std::string* error, const Limits& limits) {
  std::size_t consumed = 0;
  auto v = decodePrefix(bytes, consumed, error, limits);
  // The length is compared only when a value was read; otherwise the error from decodePrefix stays
  // as it is. A caller with several values in a row needs decodePrefix, as this refuses what
  // follows the first.
  if (v && consumed != bytes.size()) {
    if (error) *error = std::to_string(bytes.size() - consumed) + " bytes after the value";
    return std::nullopt;
  }
  return v;
}

}  // namespace engine::amf3
