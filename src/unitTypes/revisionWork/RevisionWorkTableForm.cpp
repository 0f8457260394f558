/*
 * Supplies the parts that the revision tables are built from: a page with the shared settings, two
 * text styles, and helpers for sorting columns, boxes and word banks. A table starts from
 * revisionWorkTable(), fills sheets in one of the styles and wraps the finished items with
 * revisionObject(). For a sorting exercise, sortingColumns() writes the lines on the sheet and
 * returns headings and accepted words; addCustomTexts() adds the headings once the record exists.
 */
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook::tables::revision {

using namespace text;

PageTable revisionWorkTable(int number) {
  PageTable t;
  t.stem = "RevisionWork";
  t.number = number;
  t.unitType = "revisionWork";
  t.switchOnPart = false;
  t.loadingTrace = "Revision Work {unit}, loading exercise : {obj}/{objs}";
  t.objectDefaultTrace = "Revision Work {unit} Exercise Load Error !!!";
  return t;
}

ObjectRecord revisionObject(int obj, std::vector<ItemRecord> items) { return untitled(1, obj, std::move(items)); }

SortedColumns sortingColumns(Sheet& sheet, const SortingColumns& c) {
  SortedColumns out;
  const Role header{kLight, 0xFFFFFF, true, "center"};
  for (std::size_t col = 0; col < c.headers.size(); ++col) {
    const double x = c.x + c.step * static_cast<double>(col);
    out.headerTexts.push_back(staticText(c.headers[col], x, c.headerY, c.headerWidth, 30, header));
    for (int line = 0; line < c.lines; ++line) {
      const double y = c.lineY + 56 * line;
      if (col == 0 && line == 0) {
        sheet.line(x + c.lineIndent, y, "[=" + c.example + "~10]");
      } else {
        sheet.line(x + c.lineIndent, y, "[-~10]");
        // One entry per open line, down each column in turn, in the order the lines enter the
        // sheet. The example's line adds none, so four columns of four lines give 15 entries.
        // categories needs an entry for each header.
        out.lists.push_back(c.categories[col]);
      }
    }
  }
  return out;
}

void addCustomTexts(ItemRecord& r, const json& texts) {
  // Works on a copy and writes it back, so texts already in the record stay in front of the new
  // ones.
  json all = r.settings["customTexts"];
  for (const auto& t : texts) all.push_back(t);
  r.settings["customTexts"] = all;
}

Sheet::Style earlyStyle() {
  Sheet::Style s;
  s.number = {kBold, 0xE73132, true, "left"};
  s.body = {kLight, 0x000000, false, "left"};
  s.line = {kLight, 0x000000, false, "left"};
  s.example = {kBold, 0x00A4B7, true, "left"};
  return s;
}

Sheet::Style lateStyle() {
  Sheet::Style s;
  s.number = {kLight, 0xE73431, true, "left"};
  s.body = {kLight, 0x000000, false, "left"};
  s.line = {kLight, 0x000000, false, "left"};
  s.example = {kLight, 0x00A4B8, true, "left"};
  return s;
}

BoxStyle boxOf(const char* font, int maxChars) { return {font, 0xDD042B, true, "center", 29, maxChars}; }

WordBank bankOf(const Sheet& sheet, const char* font, std::vector<std::string> words, std::vector<int> copies,
                std::vector<int> answers, engine::Point size, std::vector<engine::Point> slotsAt) {
  // The bank keeps the sheet's address, so the sheet has to outlive it.
  WordBank b{.sheet = &sheet, .words = std::move(words), .copies = std::move(copies), .answers = std::move(answers)};
  b.slotsAt = std::move(slotsAt);
  b.size = size;
  b.font = font;
  return b;
}

}  // namespace ebook::tables::revision
