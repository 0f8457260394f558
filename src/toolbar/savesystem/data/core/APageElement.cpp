/*
 * Fills in what an element was made without: a new identifier, a default box, and visibility
 * switched on.
 */
#include "toolbar/savesystem/data/core/APageElement.hpp"

#include "toolbar/savesystem/utils/GUID.hpp"

namespace ebook::toolbar {

APageElement::APageElement(const std::string& guid, std::optional<engine::Rect> rect, std::optional<bool> visible)
    : _guid(guid.empty() ? GUID::create() : guid), _rect(rect.value_or(engine::Rect())), _visible(visible.value_or(true)) {}

}  // namespace ebook::toolbar
