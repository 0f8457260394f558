#pragma once
#include <map>
#include <memory>
#include <string>

#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

// The presentation exercises; the text kinds (karaoke texts, audio texts, balloons,
// audio buttons, comic strip) in TextPresentationBuilders.cpp.
void registerPresentationBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into);
void registerTextPresentationBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into);

}  // namespace ebook
