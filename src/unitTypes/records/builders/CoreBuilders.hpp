#pragma once
#include <map>
#include <memory>
#include <string>

#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

// Display and video exercises, and the pieces pages place themselves: scroll panes with
// their content, quads and score boxes.
void registerCoreBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into);

}  // namespace ebook
