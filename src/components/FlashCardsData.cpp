/*
 * Turns the JSON card list into shared FlashCardsItem objects sorted by id. Both constructors go
 * through read(), which takes what it can from the document and leaves the list empty when there
 * is no card array.
 */
#include "components/FlashCardsData.hpp"

#include <algorithm>

#include "components/EmbeddedDocuments.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Json.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string_view FlashCardsData::document() { return EmbeddedDocuments::get(EmbeddedDocuments::FLASHCARDS); }

FlashCardsData::FlashCardsData() { read(document()); }

FlashCardsData::FlashCardsData(std::string_view jsonText) { read(jsonText); }

void FlashCardsData::read(std::string_view jsonText) {
  namespace json = engine::json;
  nlohmann::json doc = Tools::getObjectFromJSON(std::string(jsonText));
  const json::Json* items = json::path(doc, {"flashcards", "item"});
  if (!items || !items->is_array()) {
    engine::trace("FlashCardsData, the list holds no cards");
    return;
  }
  for (const auto& e : *items) {
    // An entry that is not an object is skipped and the cards after it are still read.
    if (!e.is_object()) continue;
    // A missing "video" member stays distinct from an empty one, though hasVideo() answers false
    // for both.
    std::optional<std::string> video;
    if (const json::Json* v = json::member(e, "video")) video = json::asText(*v);
    _data.push_back(std::make_shared<FlashCardsItem>(json::getText(e, "text"), json::getText(e, "unit"),
                                                     static_cast<int>(json::getInt(e, "num")),
                                                     static_cast<int>(json::getInt(e, "id")), json::getText(e, "audio"),
                                                     json::getText(e, "image"), video));
  }
  // Ids compare as numbers, so 2 comes before 10, and cards with equal ids keep their document
  // order.
  std::stable_sort(_data.begin(), _data.end(),
                   [](const FlashCardsItemPtr& a, const FlashCardsItemPtr& b) { return a->id() < b->id(); });
}

}  // namespace ebook
