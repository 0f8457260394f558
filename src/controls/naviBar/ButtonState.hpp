#pragma once
// The three states of a navigation-bar button. Their texts ("enabled", "disabled",
// "pressed") name the states in traces, dumps and scripts; inside the program the
// states are this enum.
#include <optional>
#include <string_view>

namespace ebook {

enum class ButtonState { Enabled, Disabled, Pressed };

constexpr const char* toText(ButtonState s) {
  switch (s) {
    case ButtonState::Enabled:
      return "enabled";
    case ButtonState::Disabled:
      return "disabled";
    case ButtonState::Pressed:
      return "pressed";
  }
  return "";
}

// The state a text names; none for any other text (the caller traces it).
constexpr std::optional<ButtonState> buttonStateFromText(std::string_view text) {
  for (ButtonState s : {ButtonState::Enabled, ButtonState::Disabled, ButtonState::Pressed})
    if (text == toText(s)) return s;
  return std::nullopt;
}

}  // namespace ebook
