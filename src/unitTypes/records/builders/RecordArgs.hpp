#pragma once
// Reads an item record's constructor arguments by name, with the class's defaults for
// the ones the record leaves out. A value of the wrong type throws, which the builder
// reports against the record.
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

class RecordArgs {
 public:
  RecordArgs(const nlohmann::json& args, PageBuildContext& context) : _args(args), _context(context) {}

  bool has(const char* key) const { return _args.is_object() && _args.contains(key); }
  // The hint list, or none.
  nlohmann::json notification() const { return has("notification") ? _args["notification"] : nlohmann::json(); }
  std::string text(const std::string& fallback = "Notification") const { return value<std::string>("text", fallback); }

  template <class T>
  T value(const char* key, T fallback) const {
    return has(key) ? _args[key].template get<T>() : fallback;
  }
  template <class T>
  T required(const char* key) const {
    if (!has(key)) throw std::invalid_argument(std::string("missing argument ") + key);
    return _args[key].template get<T>();
  }
  // An earlier item of the same object, named by the argument's id.
  template <class T>
  std::shared_ptr<T> item(const char* key) const {
    std::string id = required<std::string>(key);
    auto it = _context.byId.find(id);
    if (it == _context.byId.end()) throw std::invalid_argument("no earlier item with id " + id);
    auto typed = std::dynamic_pointer_cast<T>(it->second);
    if (!typed) throw std::invalid_argument("item " + id + " is not of the kind asked");
    return typed;
  }
  PageBuildContext& context() const { return _context; }

 private:
  const nlohmann::json& _args;
  PageBuildContext& _context;
};

// One record value of a setting ({id, x, y, ...}): unknown keys are refused, the rest
// read with the record type's defaults.
class Fields {
 public:
  Fields(const nlohmann::json& j, std::initializer_list<const char*> known, const char* what) : _j(j) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + " must be an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) throw std::invalid_argument(std::string(what) + ": unknown key " + it.key());
    }
  }
  bool has(const char* key) const { return _j.contains(key); }
  template <class T>
  void read(const char* key, T& into) const {
    if (_j.contains(key)) into = _j[key].template get<T>();
  }
  template <class T>
  T need(const char* key) const {
    return at(key).template get<T>();
  }
  // The value itself, for a record inside the record.
  const nlohmann::json& at(const char* key) const {
    if (!_j.contains(key)) throw std::invalid_argument(std::string("missing ") + key);
    return _j[key];
  }
  const nlohmann::json& json() const { return _j; }

 private:
  const nlohmann::json& _j;
};

// An adder's entries: one per call.
inline const nlohmann::json& listOf(const nlohmann::json& v, const char* what) {
  if (!v.is_array()) throw std::invalid_argument(std::string(what) + " takes a list, one entry per call");
  return v;
}

}  // namespace ebook
