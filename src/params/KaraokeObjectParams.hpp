#pragma once
// One object of the linked karaoke form: its number, its time windows and its links to
// exercise pictures and texts.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/events/EventDispatcher.hpp"
#include "params/ObjectLink.hpp"
#include "params/TimeDuration.hpp"

namespace ebook {

class KaraokeImageExercise2Params;

class KaraokeObjectParams {
 public:
  // <object id=".." times=".."><link .../>..</object>
  static KaraokeObjectParams fromXML(const pugi::xml_node& object);

  std::int32_t id() const { return _id; }
  const std::vector<TimeDuration>& times() const { return _times; }
  const std::vector<ObjectLink>& objectLinks() const { return _links; }

  // Resolves every link (an "image" link takes the first exercise picture whose name
  // reads as its number, a "text" link the first exercise text of that id) and puts
  // each resolved link's listener, opacity and visibility on its target.
  void assignLinkedObjects(const KaraokeImageExercise2Params& params, const std::string& key = "",
                           const engine::Listener& listener = nullptr);
  void addListeners(const std::string& key, const engine::Listener& listener);
  void removeListeners(const std::string& key);
  bool hasLinkedTouchableObject(const engine::DisplayObject* object) const;

  // Text targets take the text colour (their HTML font colours too, with handleHtml),
  // picture targets a glow of the picture colour and are shown; all go to opacity 1.
  void highlight(std::uint32_t textColor, std::uint32_t imageColor, bool handleHtml = true, double alpha = 1,
                 double blur = 16, double resolution = 0.5);
  // Pictures lose the glow and take the link's opacity and visibility; texts take the
  // record's text and colour again and the link's opacity (their visibility stays).
  void reset();
  // Releases the targets' display objects (safe when several objects share one).
  void unload();

  std::string toString() const;

 private:
  std::int32_t _id = 0;
  std::vector<TimeDuration> _times;
  std::vector<ObjectLink> _links;
};

}  // namespace ebook
