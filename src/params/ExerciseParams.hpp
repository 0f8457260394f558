#pragma once
// The base of every reader of an object parameter file ("obj_params.xml"): reads the
// root element's own attributes, then hands the whole root to the subclass's hook.
//
// Built in two phases: construct, then read(root). The hook is virtual, and a virtual
// call made inside a C++ constructor would not reach the subclass.
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace ebook {

class ExerciseParams {
 public:
  ExerciseParams() = default;
  virtual ~ExerciseParams() = default;
  ExerciseParams(const ExerciseParams&) = delete;
  ExerciseParams& operator=(const ExerciseParams&) = delete;

  // help (truth value), bgMusicButtonX and bgMusicButtonY (decimal; 0 when not a
  // number), then processXML(root).
  void read(const pugi::xml_node& root);

  // Constructs a reader and reads the root element of the document with it.
  template <class T>
  static std::shared_ptr<T> fromXML(const pugi::xml_node& root) {
    auto params = std::make_shared<T>();
    params->read(root);
    return params;
  }
  template <class T>
  static std::shared_ptr<T> fromDocument(const pugi::xml_document& document) {
    return fromXML<T>(document.document_element());
  }

  bool help() const { return _help; }
  double bgMusicButtonX() const { return _bgMusicButtonX; }
  double bgMusicButtonY() const { return _bgMusicButtonY; }

  virtual std::string toString() const { return "Exercise:"; }

 protected:
  // Subclasses read their elements here; the root's attributes are read already.
  virtual void processXML(const pugi::xml_node& /*root*/) {}

 private:
  bool _help = false;
  double _bgMusicButtonX = 0;
  double _bgMusicButtonY = 0;
};

}  // namespace ebook
