// Picture dictionary pages 10 to 24: sports, positions, clothes, food, seasons, a party,
// people, places, the sky, the home and the world.
#include "unitTypes/dictionary/DictionaryTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
using namespace tables;

namespace {
const std::string kBold = "VAG Rounded Std Bold", kLight = "VAG Rounded Std Light";
}  // namespace

const PageTable& dictionary10Table() {
  static const PageTable t = dictionaryTable(
      {10, "Ball games", 273, false, kBold, false, {"football", "basketball", "tennis", "volleyball", "baseball"}});
  return t;
}

const PageTable& dictionary11Table() {
  static const PageTable t = dictionaryTable({11, "Where are the toys?", 273, false, kBold, false,
                                              {"in", "on", "under", "next to", "behind", "ball", "doll", "car",
                                               "teddy bear", "train"}});
  return t;
}

const PageTable& dictionary12Table() {
  // The one picture that starts lower down: a white strip shows above it.
  DictionaryPage p{12, "Where is the cat?", 0, true, kLight, true, {"in front of", "between", "above"}};
  p.y = 63;
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary13Table() {
  static const PageTable t = dictionaryTable(
      {13, "Clothes", 273, false, kBold, false, {"T-shirt", "jumper", "skirt", "trousers", "dress", "shoes", "socks"}});
  return t;
}

const PageTable& dictionary14Table() {
  // Items 2 to 11. The belt and the badge lie on the coat, the boots overlap its lower
  // edge, and the scarf and the gloves overlap each other; each keeps a part of its own.
  DictionaryPage p{14, "Winter clothes", 275, false, kLight, true,
                   {"hat", "coat", "scarf", "gloves", "belt", "badge", "boots", "cap", "glasses", "umbrella"}};
  p.ids = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  p.areas = {
      {285, 10, 140, 100},   // 2 hat
      {435, 10, 305, 260},   // 3 coat
      {285, 120, 140, 100},  // 4 scarf
      {285, 200, 140, 100},  // 5 gloves, over the scarf's lower part
      {455, 40, 120, 80},    // 6 belt, on the coat
      {600, 130, 120, 80},   // 7 badge, on the coat
      {435, 250, 305, 80},   // 8 boots, over the coat's lower edge
      {285, 350, 140, 100},  // 9 cap
      {435, 370, 140, 100},  // 10 glasses
      {595, 370, 140, 100},  // 11 umbrella
  };
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary15Table() {
  static const PageTable t = dictionaryTable({15, "Food and drink", 9, true, kBold, false,
                                              {"bread", "milk", "cheese", "eggs", "rice", "soup", "pizza", "chicken",
                                               "fish", "salad", "juice", "water", "cake"}});
  return t;
}

const PageTable& dictionary16Table() {
  static const PageTable t = dictionaryTable(
      {16, "Fruit", 276, false, kBold, false, {"apple", "banana", "orange", "pear", "grapes", "strawberry"}});
  return t;
}

const PageTable& dictionary17Table() {
  // One quarter of the picture for each season.
  DictionaryPage p{17, "The four seasons", 276, false, kBold, false, {"spring", "summer", "autumn", "winter"}};
  const engine::Rect r = pictureOf(p);
  const double w = r.width / 2, h = r.height / 2;
  p.areas = {{r.x, r.y, w, h}, {r.x + w, r.y, w, h}, {r.x, r.y + h, w, h}, {r.x + w, r.y + h, w, h}};
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary18Table() {
  // The witch and the king stand close: their areas overlap.
  DictionaryPage p{18, "A fancy-dress party", 275.5, false, kBold, true,
                   {"pirate", "princess", "clown", "witch", "king", "robot"}};
  p.always = {{"party", 459, 4, 110}};
  p.areas = dictionaryGrid(6, {275.5, 40, 478, 540}, 2);
  p.areas[3].x -= 30;  // the witch leans over to the clown's side
  p.areas[3].width += 30;
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary19Table() {
  static const PageTable t =
      dictionaryTable({19, "Tall and short", 276, false, kBold, false, {"tall", "short", "big", "small", "thin", "strong"}});
  return t;
}

const PageTable& dictionary20Table() {
  // The hill, the tree and the house are named but cannot be tapped. The village and
  // the river (items 2 and 3), and the bridge and the farm (items 4 and 5), overlap by a
  // thin strip.
  DictionaryPage p{20, "Town and country", 8, true, kBold, true,
                   {"town", "village", "river", "bridge", "farm", "field", "forest", "road"}};
  p.always = {{"hill", 60, 548, 110}, {"tree", 457, 548, 110}, {"house", 854, 548, 110}};
  const auto grid = dictionaryGrid(8, {8, 0, 1008, 540}, 4);
  // The farm stands under the bridge, so the two can touch.
  p.areas = {grid[0], grid[1], grid[2], grid[3], grid[7], grid[6], grid[5], grid[4]};
  p.areas[1].width += 26;   // the village over the river's edge
  p.areas[3].height += 75;  // the bridge over the top of the farm
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary21Table() {
  // One quarter of the day in each quarter of the picture, its caption at its top.
  DictionaryPage p{21, "Day and night", 9, true, kBold, false, {"sun", "cloud", "moon", "star"}};
  p.alwaysBold = false;
  const engine::Rect r = pictureOf(p);
  const double w = r.width / 4;
  for (int q = 0; q < 4; ++q) p.areas.push_back({r.x + w * q + 20, 80, w - 40, 300});
  const char* captions[] = {"morning", "afternoon", "evening", "night"};
  for (int q = 0; q < 4; ++q) p.always.push_back({captions[q], r.x + w * q + (w - 110) / 2, 20, 110});
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary22Table() {
  DictionaryPage p{22, "At home", 9, true, kBold, false,
                   {"bed", "lamp", "sofa", "table", "chair", "TV", "cupboard", "shelf", "mirror", "bath", "sink",
                    "fridge", "cooker"}};
  p.alwaysBold = false;
  p.always = {{"bedroom", 190, 4, 110}, {"kitchen", 724, 4, 110}};
  p.areas = dictionaryGrid(13, {9, 40, 1006, 542}, 5);
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary23Table() {
  // The stairs reach into the hall and the garden on either side.
  DictionaryPage p{23, "Our house", 8, true, kBold, true,
                   {"kitchen", "bathroom", "bedroom", "living room", "hall", "stairs", "garden", "roof"}};
  p.areas = dictionaryGrid(8, {8, 0, 1008, 582}, 4);
  p.areas[5].x -= 20;
  p.areas[5].width += 40;
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary24Table() {
  DictionaryPage p{24, "Our world", 276, false, kBold, true, {"mountain", "lake", "desert", "island"}};
  p.always = {{"the world", 460, 548, 110}};
  p.areas = dictionaryGrid(4, {276, 0, 478, 540}, 2);
  static const PageTable t = dictionaryTable(p);
  return t;
}

}  // namespace ebook
