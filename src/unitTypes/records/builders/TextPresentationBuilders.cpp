#include "unitTypes/records/builders/PresentationBuilders.hpp"

namespace ebook {

// The karaoke text, scrolling karaoke, audio text, balloon, audio button and comic strip
// kinds register here.
void registerTextPresentationBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>&) {}

}  // namespace ebook
