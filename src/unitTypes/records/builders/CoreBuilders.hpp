#pragma once
#include <map>
#include <memory>
#include <string>

#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

// Display and video exercises, and the components pages place themselves.
void registerCoreBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into);

}  // namespace ebook
