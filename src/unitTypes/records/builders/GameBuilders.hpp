/*
 * Declares the call that adds the game builders to the map.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

void registerGameBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into);

}  // namespace ebook
