/*
 * Holds one random generator and three sound slots for the whole program, with mostly stateless
 * helpers around them. A sound is loaded into its slot when first played and stays there until the
 * slots are released. Shuffles and number draws share the generator, while randomBoolean reads the
 * clock and so ignores a seed. Custom texts are measured before their field is built, because the
 * field's width depends on the squeeze. Tweens and animated objects go to the current runtime's
 * juggler, and without a runtime nothing is added.
 */
#include "utilities/Tools.hpp"

#include <chrono>
#include <filesystem>

#include "Application.hpp"
#include "base/Guard.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/host/Host.hpp"
#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"

namespace ebook {

engine::SoundPtr Tools::_correct;
engine::SoundPtr Tools::_wrong;
engine::SoundPtr Tools::_button;

namespace {
std::mt19937& generator() {
  // Built and seeded from the system's random source at the first draw or seeding, then shared by
  // later ones.
  static std::mt19937 g{std::random_device{}()};
  return g;
}
}  // namespace

double Tools::random01() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

void Tools::seedRandom(std::uint32_t seed) { generator().seed(seed); }

engine::SoundChannelPtr Tools::play(engine::SoundPtr& slot, const char* path) {
  // The slot is a reference to one of the static members, so the loaded sound is kept for later
  // calls. If loading gives nothing, the slot stays empty and the next call tries again.
  if (!slot) slot = engine::Sound::fromFile(append2AppURL(path));
  return slot ? slot->play() : nullptr;
}

engine::SoundChannelPtr Tools::playCorrectSound() { return play(_correct, CORRECT_SOUND); }
engine::SoundChannelPtr Tools::playWrongSound() { return play(_wrong, WRONG_SOUND); }
engine::SoundChannelPtr Tools::playButtonSound() { return play(_button, BUTTON_SOUND); }

void Tools::releaseSounds() {
  // The loop goes over the slots' addresses so that reset empties the members themselves; a later
  // play would load the sound again.
  for (auto* s : {&_correct, &_wrong, &_button}) {
    if (*s) (*s)->close();
    s->reset();
  }
}

double Tools::randomNumberBetween(double a, double b) {
  double lo = std::min(a, b), hi = std::max(a, b);
  // With whole bounds both ends can be drawn: for 1 and 3, r = 0.5 gives 1 + floor(1.5) = 2 and r
  // = 0.9 gives 1 + floor(2.7) = 3.
  return lo + std::floor(random01() * (hi - lo + 1));
}

bool Tools::randomBoolean() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return ms % 2 == 0;
}

std::vector<int> Tools::generateArray(int low, int high) {
  std::vector<int> out;
  // Both ends are included; a low above high leaves the list empty.
  for (int i = low; i <= high; ++i) out.push_back(i);
  return out;
}

bool Tools::string2boolean(const std::string& text) { return text == "true"; }

std::string Tools::capitalizeFirstLetter(const std::string& text) {
  if (text.empty()) return text;
  std::string out = text;
  // toupper is undefined for negative values, which a plain char can hold, hence the cast.
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string Tools::replace(const std::string& text, const std::string& find, const std::string& with) {
  // An empty search text would match at the same place for ever, so the loop below must not start
  // with one.
  if (find.empty()) return text;
  std::string out;
  std::size_t from = 0;
  // The search goes on behind each match in the source text, so inserted text is not searched
  // again: "aaa" with "aa" replaced by "a" gives "aa".
  for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size()) {
    out.append(text, from, at - from);
    out += with;
  }
  out.append(text, from, std::string::npos);
  return out;
}

Tools::UnitTypeAndNumber Tools::getUnitTypeAndNumber(const std::string& text) {
  UnitTypeAndNumber r;
  std::string digits;
  // Digits are gathered from anywhere in the text, not just its end: "a1b2" gives "ab" and 12.
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      digits += c;
    else
      r.type += c;
  }
  if (!digits.empty()) {
    // stoi throws when the digits exceed an int; the number then falls back to 0 while the type is
    // kept.
    guarded("Tools getUnitTypeAndNumber", [&] {
      r.number = std::stoi(digits);
    }, [&] {
      r.number = 0;
    });
  }
  return r;
}

double Tools::customTextSqueeze(const std::string& text, double room, const engine::TextFormat& format) {
  constexpr double kNarrowest = 0.85;
  engine::TextStyle style;
  style.font = format.font;
  style.size = format.size;
  style.bold = format.bold;
  double natural = 0, fitted = 0;
  for (const auto& line : engine::TextLayout::measureLines(engine::HtmlText::parse(text, style)))
    if (line.natural > natural) {
      natural = line.natural;
      fitted = line.fitted;
    }
  if (natural <= 0 || fitted >= natural) return 1;  // nothing to draw, or a face that is not fitted
  // Take natural 200 and fitted 180, so fit is 0.9. A room of 190 holds 180 and returns 0.9. A
  // room of 175 does not, but 200 * 0.85 = 170 fits, so the result is 175 / 200 = 0.875. A room of
  // 160 is too small even for 170, so 0.9 is kept and the text is left to wrap.
  const double fit = fitted / natural;
  if (fitted <= room || room <= 0) return fit;
  // Too wide even fitted: narrower, when that is enough to stay on one line.
  if (natural * std::min(fit, kNarrowest) <= room) return std::min(fit, room / natural);
  return fit;
}

engine::TextFieldPtr Tools::makeCustomText(const std::string& text, double x, double y, double width, double height,
                                           const std::string& font, double size, std::uint32_t colour, bool bold,
                                           const std::string& hAlign, const std::string& /*vAlign*/) {
  engine::TextFormat format;
  format.font = font;
  format.size = size;
  format.color = colour;
  format.bold = bold;
  format.hAlign = engine::parseHAlign(hAlign);
  format.vAlign = engine::VAlign::Top;
  // A stand-in face is drawn narrowed to its width fit, so the text is as wide as the
  // layouts measured it; a text still wider than its box is narrowed further, down to
  // kNarrowest, rather than wrapped. The field's box widens by the same factor, so its
  // alignment and wrap width on the page stay those of the record.
  const double room = std::ceil(width);
  const double squeeze = customTextSqueeze(text, room, format);
  // A room of 175 with a squeeze of 0.875 makes a field 200 wide, which its scale draws 175 wide
  // again.
  auto field = engine::TextField::create(room / squeeze, std::ceil(height), "", format);
  field->setScaleX(squeeze);
  field->setWordWrap(true);
  field->setIsHtml(true);
  field->setText(text);
  field->setPosition(std::floor(x + 0.5), std::floor(y + 0.5));
  return field;
}

std::string Tools::append2AppURL(const std::string& path, bool traceIt) {
  std::string rest = path;
  // "../../assets/a.mp3" becomes "assets/a.mp3".
  if (auto at = path.rfind("../"); at != std::string::npos) rest = path.substr(at + 3);
  // Always inside the folder: a leading "/" does not lead out of it.
  rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
  // A directory set on Application takes precedence over the host's.
  std::string base = Application::applicationDirectory.empty() ? engine::Host::instance().applicationDirectory()
                                                               : Application::applicationDirectory;
  // Joining a path that starts with "/" would discard the base, which is why the slashes were
  // removed above. The normalising works on the text alone, so the file need not exist.
  std::string url = rest.empty() ? base : (std::filesystem::path(base) / rest).lexically_normal().string();
  if (traceIt) engine::trace("append2AppURL:", url);
  return url;
}

void Tools::setPublisherAndAppName() {
  const auto& d = engine::Host::instance().descriptor();
  Application::publisherName = d.copyright;
  Application::bookName = d.name;
}

nlohmann::json Tools::getObjectFromJSON(const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    engine::trace("Tools, getObjectFromJSON error: ", e.what());
    // The text "null" is valid JSON and gives the same value, so only the trace tells the two
    // apart.
    return nullptr;
  }
}

std::string Tools::getOS() {
  // Only the first three characters are compared, so whatever follows them in the system's name
  // does not matter.
  std::string code = engine::Host::instance().osName().substr(0, 3);
  if (code == "Win") return "WIN";
  if (code == "Mac") return "MAC";
  if (code == "Lin") return "LIN";
  if (code == "iPh") return "IOS";
  return "N/A";
}

std::string Tools::getRuntimeOS() { return engine::Host::instance().runtimeVersion().substr(0, 3); }

void Tools::unload(const engine::DisplayObjectPtr& object, const std::string&) {
  if (!object) return;
  // The picture shown goes with the object (a disposed image lets go of its texture,
  // so take it first).
  engine::TexturePtr shown;
  if (auto image = std::dynamic_pointer_cast<engine::Image>(object)) shown = image->texture();
  object->setVisible(false);
  object->removeFromParent();
  object->dispose();
  if (shown) shown->dispose();
}

engine::TweenPtr Tools::tween(const engine::DisplayObjectPtr& object, engine::Tween::Prop property, double endValue,
                              double duration, const std::string& transition) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !object) return nullptr;
  auto t = std::make_shared<engine::Tween>(object, duration, transition);
  t->animate(property, endValue);
  rt->juggler().add(t);
  return t;
}

void Tools::addToSystemJuggler(const std::shared_ptr<engine::Animatable>& object) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !object) return;
  // Removing first keeps an object that is already on the clock from being added a second time.
  rt->juggler().remove(object.get());
  rt->juggler().add(object);
}

}  // namespace ebook
