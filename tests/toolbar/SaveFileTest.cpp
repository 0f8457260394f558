// The annotation set files: "data.xml" and "images.bmd" as written, read back,
// merged and deleted, the names that may become folders, and stored files that are
// broken or hostile.
#include <fstream>

#include "ToolbarFixture.hpp"
#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"
#include "toolbar/overlay/Stroke.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/Url.hpp"

namespace toolbar_test {
namespace {

namespace fs = std::filesystem;
namespace amf = engine::amf3;

// In the sample set the four identifiers belong, in order, to the text box, the link, the stroke
// and the eraser stroke. The merge test uses kId1 and kId2 again to make elements collide.
const char* kId1 = "AAAAAAAA-0000-0000-0000-000000000001";
const char* kId2 = "AAAAAAAA-0000-0000-0000-000000000002";
const char* kId3 = "AAAAAAAA-0000-0000-0000-000000000003";
const char* kId4 = "AAAAAAAA-0000-0000-0000-000000000004";
// Holds the characters that are awkward in an XML attribute: a line break, a tab, an ampersand,
// angle brackets and quotes, with a Greek letter for the UTF-8 path.
const std::string kCaption = "Line one\nA & <b> \"q\" \u03B1\tend";

// strokeAlpha keeps the default of ShapeData.
std::shared_ptr<ShapeData> shape(std::vector<engine::Point> points, double thickness = 2, std::uint32_t colour = 0x292929) {
  auto s = std::make_shared<ShapeData>();
  s->strokeThickness = thickness;
  s->strokeColor = colour;
  s->lines = std::move(points);
  return s;
}

// A set with one empty screen page and one holding a text box, a deleted link and a
// stroke, with an annotation page holding an eraser stroke.
std::shared_ptr<Book> sampleSet(const std::string& name = "Monday") {
  auto book = std::make_shared<Book>(name);
  auto p = std::make_shared<Page>("0|1|2");
  auto t = std::make_shared<Text>(kCaption, kId1, engine::Rect(312.5, 40, 200, 100), true);
  t->setFontColour(16711680);
  t->setBackgroundColour("fontBackgroundColour2");
  t->setIsBold(true);
  t->setFontSize(45);
  p->addPageElement(t);
  p->addPageElement(std::make_shared<Url>("https://example.org/?a=1&b=2", kId2, engine::Rect(10, 20, 400, 30), false));
  p->addPageElement(std::make_shared<GraphicElement>(shape({{10, 20}, {30, 40}}), kId3, "normal"));
  auto a = std::make_shared<Page>("annotation # 1");
  a->addPageElement(std::make_shared<GraphicElement>(shape({{5, 5}, {50, 5}, {50, 60}}, 12, 0), kId4, "erase"));
  p->annotations().push_back(a);
  // "0|1|2" is added before "0|1", yet the expected text lists "0|1" first, so the order in the
  // file is not the order of addition.
  book->addPage(p);
  book->addPage(std::make_shared<Page>("0|1"));
  return book;
}

// Compared character for character, so indentation and attribute order count. Line break and tab
// become &#10; and &#09;, while ">" and the Greek letter stay as they are. An empty list is one
// closed tag, and a page inside annotationPages has no such list of its own. Strokes show no
// points here: those go to images.bmd under the same GUID.
const char* kGoldenData = R"(<book bookName="Monday">
  <pages>
    <page pageName="0|1">
      <pageElements />
      <annotationPages />
    </page>
    <page pageName="0|1|2">
      <pageElements>
        <pageElement GUID="AAAAAAAA-0000-0000-0000-000000000001" posX="312.5" posY="40" width="200" height="100" visible="true" type="Text" caption="Line one&#10;A &amp; &lt;b> &quot;q&quot; α&#09;end" fontColour="16711680" backgroundColour="fontBackgroundColour2" isBold="true" isItalic="false" isUnderlined="false" fontSize="45" />
        <pageElement GUID="AAAAAAAA-0000-0000-0000-000000000002" posX="10" posY="20" width="400" height="30" visible="false" type="Url" caption="https://example.org/?a=1&amp;b=2" />
        <pageElement GUID="AAAAAAAA-0000-0000-0000-000000000003" posX="0" posY="0" width="0" height="0" visible="true" type="Graphic" blendMode="normal" />
      </pageElements>
      <annotationPages>
        <page pageName="annotation # 1">
          <pageElements>
            <pageElement GUID="AAAAAAAA-0000-0000-0000-000000000004" posX="0" posY="0" width="0" height="0" visible="true" type="Graphic" blendMode="erase" />
          </pageElements>
        </page>
      </annotationPages>
    </page>
  </pages>
</book>
)";

// Binary mode keeps line ends as they are stored, which the exact comparisons need. A file that
// cannot be opened gives an empty text.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the set's folder where needed and replaces a file that is already there.
void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// An empty array still creates the file, with length 0; the test of unreadable image files uses
// that.
void writeBytes(const fs::path& p, const engine::Bytes& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An image map of entries {guid, data} as the file holds it.
engine::Bytes imageMap(const std::vector<std::pair<std::string, amf::Value>>& entries, bool compress = true) {
  // The data is encoded twice: each record becomes an AMF3 stream of its own, is wrapped as a byte
  // array next to its guid, and then the whole map is encoded. The identifier stands both as the
  // member name and inside the entry.
  amf::Object map = amf::Object::anonymous();
  for (auto& [id, data] : entries) {
    auto bytes = amf::encode(data);
    map.dynamicMembers.push_back(
        {id, amf::Value::object(amf::Object::anonymous({{"guid", amf::Value::string(id)}, {"data", amf::Value::byteArray(*bytes)}}))});
  }
  auto encoded = *amf::encode(amf::Value::object(map));
  return compress ? *engine::zlib::compress(encoded) : encoded;
}

TEST(SetFiles, DataXmlIsWrittenInItsFixedForm) {
  SaveFile file;
  EXPECT_EQ(file.encodeBook(*sampleSet()), kGoldenData);
  // The stroke records went into the image library as they were written.
  EXPECT_EQ(file.imgLibrary().size(), 2u);
  // The eraser stroke sits on an annotation page, so the writer has to go into those pages too,
  // not only the screen page.
  EXPECT_EQ(file.imgLibrary().at(kId4).guid, kId4);
}

TEST(SetFiles, PlainNamesAndSafeTitles) {
  // Both kinds of slash and the colon are refused on every platform, whether or not the local file
  // system would take them.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "../up", "/abs"}) EXPECT_FALSE(SaveFile::isPlainName(bad)) << bad;
  // The length is given because a plain literal would end at the zero byte and only test "a".
  EXPECT_FALSE(SaveFile::isPlainName(std::string("a\0b", 3)));
  for (const char* good : {"Monday", "Class 3A", "notes.v2", "\xCE\xB1", "..."}) EXPECT_TRUE(SaveFile::isPlainName(good)) << good;
  // One underscore replaces each forbidden character, so the slash and the colon give "Press_Ltd_
  // 2" and the length stays. The name ".." has both dots replaced, and an empty name becomes "_",
  // so the result can be used as a folder name.
  EXPECT_EQ(SaveFile::safeFolderName("Press/Ltd: 2"), "Press_Ltd_ 2");
  EXPECT_EQ(SaveFile::safeFolderName(".."), "__");
  EXPECT_EQ(SaveFile::safeFolderName(""), "_");
  EXPECT_EQ(SaveFile::safeFolderName("Book \xCE\xB1"), "Book \xCE\xB1");
}

class SetFolder : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  // The cast holds as long as the store keeps its sets in a SaveFile; it is not checked at run
  // time.
  SaveFile& file() { return static_cast<SaveFile&>(*store().file()); }
  fs::path folder(const std::string& set) { return file().saveFolder() / set; }
  // Saves a set of records as the current set, under its name.
  void saveSet(const std::shared_ptr<Book>& book) {
    // The store saves its current set, so the set is made current first. The 300 ms leave room for
    // a merge, which writes only 100 ms after its read.
    store().setCurrentBook(book);
    store().saveBook(book->bookName());
    app->advance(300);
  }
  void load(const std::string& name) {
    // A load ends in a later frame, not inside loadBook(), so a test that looks at the result has
    // to let frames pass.
    store().loadBook(name);
    app->frame(10);
    app->frame(10);
  }
};

TEST_F(SetFolder, TheFirstStartMakesTheSaveFolderAndFindsNoSet) {
  // The press gives the outer folder, with " Data" added, and the book title the inner one.
  EXPECT_EQ(file().saveFolder(), fs::path(documents) / "Test Press Data" / "Test Book");
  EXPECT_TRUE(fs::is_directory(file().saveFolder()));
  EXPECT_TRUE(store().userData()->books().empty());
  // Without a stored set there is still a current one, under the name "new".
  EXPECT_EQ(store().currentBook()->bookName(), "new");
}

TEST_F(SetFolder, ASavedSetHasItsTwoFilesAndReadsBackTheSame) {
  saveSet(sampleSet());
  ASSERT_TRUE(fs::is_regular_file(folder("Monday") / "data.xml"));
  ASSERT_TRUE(fs::is_regular_file(folder("Monday") / "images.bmd"));
  EXPECT_FALSE(fs::exists(folder("Monday") / "data.xml.part"));
  const std::string data = readText(folder("Monday") / "data.xml");
  // The store put the screen showing ("0") in first: the rest is the sample as it was.
  EXPECT_NE(data.find("<page pageName=\"0\">"), std::string::npos);
  // The page of the showing screen is cut out as text, so everything else can be compared exactly
  // with the expected file.
  std::string withoutHome = data;
  const std::string home = "    <page pageName=\"0\">\n      <pageElements />\n      <annotationPages />\n    </page>\n";
  withoutHome.erase(withoutHome.find(home), home.size());
  EXPECT_EQ(withoutHome, kGoldenData);

  // images.bmd: a zlib stream of one anonymous object, one member per stroke.
  auto raw = SaveFile::readWhole(folder("Monday") / "images.bmd", 1 << 20);
  ASSERT_TRUE(raw);
  ASSERT_TRUE(engine::zlib::hasHeader(*raw));
  auto inflated = engine::zlib::uncompress(*raw);
  ASSERT_TRUE(inflated);
  auto value = amf::decode(*inflated);
  ASSERT_TRUE(value && value->asObject());
  const amf::Object& map = *value->asObject();
  EXPECT_EQ(map.className, "");
  EXPECT_TRUE(map.dynamic);
  ASSERT_EQ(map.dynamicMembers.size(), 2u);
  for (const auto& [id, entryValue] : map.dynamicMembers) {
    SCOPED_TRACE(id);
    const amf::Object* entry = entryValue.asObject();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->dynamic);
    EXPECT_EQ(*entry->get("guid")->asString(), id);
    // The byte array is a complete AMF3 stream of its own and has to be decoded a second time to
    // reach the stroke.
    auto record = amf::decode(*entry->get("data")->asBytes());
    ASSERT_TRUE(record && record->asObject());
    const amf::Object& r = *record->asObject();
    EXPECT_EQ(r.className, ShapeData::CLASS_ALIAS);
    // Sealed members belong to the class description and keep a fixed order, unlike the dynamic
    // ones of the map. The first and the last are checked by position.
    EXPECT_FALSE(r.dynamic);
    ASSERT_EQ(r.sealed.size(), 4u);
    EXPECT_EQ(r.sealed[0].first, "strokeThickness");
    EXPECT_EQ(r.sealed[3].first, "lines");
    const amf::VectorObject* lines = r.get("lines")->asVectorObject();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->typeName, ShapeData::POINT_ALIAS);
    EXPECT_FALSE(lines->fixed);
    const amf::Object* p0 = lines->items.at(0).asObject();
    EXPECT_EQ(p0->className, ShapeData::POINT_ALIAS);
    EXPECT_FALSE(p0->dynamic);
  }
  // kId3 comes first: the page's own stroke is written before the one on its annotation page.
  EXPECT_EQ(*map.dynamicMembers[0].second.asObject()->get("guid")->asString(), kId3);

  // The table holds the set; a load gives the same pages, elements, identifiers and points.
  EXPECT_TRUE(store().userData()->getBook("Monday"));
  // Another set is made current first, so the name checked below can only come from the load.
  store().setCurrentBook(std::make_shared<Book>("other"));
  load("Monday");
  auto loaded = store().currentBook();
  ASSERT_EQ(loaded->bookName(), "Monday");
  auto page = loaded->getPage("0|1|2");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->pageElements().size(), 3u);
  auto* t = dynamic_cast<IText*>(page->pageElements()[0].get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->caption(), kCaption);
  EXPECT_EQ(t->guid(), kId1);
  EXPECT_EQ(t->rect(), engine::Rect(312.5, 40, 200, 100));
  EXPECT_EQ(t->fontColour(), 16711680u);
  EXPECT_EQ(t->backgroundColour(), "fontBackgroundColour2");
  EXPECT_TRUE(t->isBold());
  EXPECT_EQ(t->fontSize(), 45u);
  auto* u = dynamic_cast<IUrl*>(page->pageElements()[1].get());
  ASSERT_TRUE(u);
  EXPECT_FALSE(u->visible());
  auto* g = dynamic_cast<IGraphicElement*>(page->annotations().at(0)->pageElements().at(0).get());
  ASSERT_TRUE(g && g->shapeData());
  EXPECT_EQ(g->blendMode(), "erase");
  // The points come from images.bmd and are joined to the element from data.xml by identifier;
  // neither file alone gives this stroke.
  EXPECT_EQ(g->shapeData()->lines, (std::vector<engine::Point>{{5, 5}, {50, 5}, {50, 60}}));
  EXPECT_DOUBLE_EQ(g->shapeData()->strokeThickness, 12);
  EXPECT_TRUE(loaded->getPage("0|1")->pageElements().empty()) << "an empty screen page reads back empty";
}

TEST_F(SetFolder, SavingIntoASetKeepsAddsAndReplacesButNeverRemoves) {
  saveSet(sampleSet());
  // The current set: the text box moved and deleted, a new stroke, a new screen.
  auto mine = std::make_shared<Book>("mine");
  auto p = std::make_shared<Page>("0|1|2");
  // The same identifier as the stored text box, so the merge has to replace that box and not add a
  // second one.
  auto moved = std::make_shared<Text>("moved", kId1, engine::Rect(1, 2, 100, 100), false);
  p->addPageElement(moved);
  // kId2 belongs to the stored link, so here an element is replaced by one of another type.
  p->addPageElement(std::make_shared<GraphicElement>(shape({{7, 7}, {8, 8}}), kId2 + std::string(""), "normal"));
  auto a1 = std::make_shared<Page>("annotation # 1");
  a1->addPageElement(std::make_shared<GraphicElement>(shape({{1, 1}, {2, 2}}), "BBBBBBBB-0000-0000-0000-000000000001", "normal"));
  p->annotations().push_back(a1);
  // The stored page has one annotation page only, so this second one has no partner and has to be
  // added.
  p->annotations().push_back(std::make_shared<Page>("annotation # 2"));
  mine->addPage(p);
  mine->addPage(std::make_shared<Page>("9"));
  store().setCurrentBook(mine);
  store().saveBook("Monday");
  // The name already has a folder, so saving starts by reading the stored set and stays pending
  // until the merged one is written.
  EXPECT_TRUE(file().mergePending());
  app->frame(10);
  // 50 ms after the frame that read the set it is too early to write. The next 100 ms bring it to
  // 150 ms, past the wait.
  app->advance(50);
  EXPECT_TRUE(file().mergePending()) << "the write waits 100 ms after the read";
  app->advance(100);
  EXPECT_FALSE(file().mergePending());

  store().setCurrentBook(std::make_shared<Book>("x"));
  load("Monday");
  auto merged = store().currentBook();
  auto page = merged->getPage("0|1|2");
  ASSERT_TRUE(page);
  // Stored were kId1, kId2 and kId3. The first two are replaced in their places and kId3 is kept,
  // so the count stays three.
  ASSERT_EQ(page->pageElements().size(), 3u);
  auto* t = dynamic_cast<IText*>(page->pageElements()[0].get());
  EXPECT_EQ(t->caption(), "moved");
  EXPECT_FALSE(t->visible()) << "a deleted box stays, hidden";
  EXPECT_TRUE(dynamic_cast<IGraphicElement*>(page->pageElements()[1].get())) << "the link with kId2 replaced by the stroke";
  EXPECT_EQ(page->pageElements()[2]->guid(), kId3) << "the stored stroke stays";
  EXPECT_TRUE(dynamic_cast<IGraphicElement*>(page->pageElements()[2].get())->shapeData()) << "with its record from the old file";
  ASSERT_EQ(page->annotations().size(), 2u);
  // One stroke stored and one new, with different identifiers, give two.
  EXPECT_EQ(page->annotations()[0]->pageElements().size(), 2u) << "matched by position, appended";
  // "9" exists only in the current set and "0|1" only in the stored one; the merge keeps both.
  EXPECT_TRUE(merged->getPage("9"));
  EXPECT_TRUE(merged->getPage("0|1"));
}

TEST_F(SetFolder, BrokenAndOddElementsAreReadAsFarAsTheyGo) {
  const fs::path set = folder("Odd");
  // Six elements: an unknown type, a text with unreadable and oversized numbers, two strokes, a
  // text that repeats T1, and a link without an identifier. One bad element must not cost the set
  // the others.
  writeText(set / "data.xml", R"(<book bookName="Odd"><pages>
    <page pageName="S"><pageElements>
      <pageElement GUID="G1" type="Marker" />
      <pageElement GUID="T1" type="Text" caption="first" visible="true" posX="nope" width="1e300" fontSize="100000" />
      <pageElement GUID="S1" type="Graphic" blendMode="normal" />
      <pageElement GUID="S2" type="Graphic" blendMode="normal" />
      <pageElement GUID="T1" type="Text" caption="second" visible="True" />
      <pageElement type="Url" caption="no id" visible="true" />
    </pageElements></page></pages></book>)");
  // An image map with an entry for S1 only, an entry nobody names, and no compression.
  amf::Value record = shape({{1, 1}, {2, 2}})->toValue();
  // Written without compression, so the reader also has to take a map that is not a zlib stream.
  writeBytes(set / "images.bmd", imageMap({{"S1", record}, {"nobody", record}}, false));
  load("Odd");
  auto book = store().currentBook();
  ASSERT_EQ(book->bookName(), "Odd");
  const auto& e = book->getPage("S")->pageElements();
  ASSERT_EQ(e.size(), 4u) << "the Marker is skipped, the repeated T1 took the first one's place";
  auto* t = dynamic_cast<IText*>(e[0].get());
  EXPECT_EQ(t->caption(), "second");
  EXPECT_FALSE(t->visible()) << "only the exact text true is true";
  EXPECT_TRUE(dynamic_cast<IGraphicElement*>(e[1].get())->shapeData());
  EXPECT_FALSE(dynamic_cast<IGraphicElement*>(e[2].get())->shapeData()) << "no entry, no record";
  // 36 characters are 32 hexadecimal digits and four hyphens, the usual written form of a GUID.
  EXPECT_EQ(e[3]->guid().size(), 36u) << "an empty identifier gets a new one";
  // Rebuilding draws the stroke that has its record and leaves the other out.
  goTo("S");
  // The set holds four elements but the overlay only two: S2 has no record to draw and the text is
  // hidden. Both stay in the set.
  ASSERT_EQ(overlay().allObjectsAvailable, 2);
  EXPECT_EQ(overlay().objectTypes[0], Overlay::OBJECT_SHAPE);
  EXPECT_EQ(overlay().objects[0]->name(), "S1");
  EXPECT_EQ(overlay().objectTypes[1], Overlay::OBJECT_URL) << "the hidden text is not rebuilt, the link is";
}

TEST_F(SetFolder, OutOfRangeValuesAreKeptWithinWhatTheToolbarShows) {
  const fs::path set = folder("Big");
  writeText(set / "data.xml", R"(<book bookName="Big"><pages><page pageName="S"><pageElements>
      <pageElement GUID="T1" type="Text" caption="huge" visible="true" posX="nan" posY="-1e308" width="1e300" height="-5" fontSize="100000" fontColour="99999999999" />
    </pageElements></page></pages></book>)");
  // The map is empty but the file has to be there, since a load without images.bmd fails.
  writeBytes(set / "images.bmd", imageMap({}));
  load("Big");
  auto* t = dynamic_cast<IText*>(store().currentBook()->getPage("S")->pageElements().at(0).get());
  ASSERT_TRUE(t);
  // Each number is brought into range by itself: posX "nan" becomes 0, posY -1e308 becomes -1e6,
  // width 1e300 becomes 4096 and height -5 becomes 0.
  EXPECT_EQ(t->rect(), engine::Rect(0, -1e6, 4096, 0));
  EXPECT_EQ(t->fontSize(), 205u);
  // 99999999999 does not fit into 32 bits and ends at the largest value that does, 2^32 - 1.
  EXPECT_EQ(t->fontColour(), 4294967295u);
  goTo("S");
  auto g = std::dynamic_pointer_cast<TextGadget>(overlay().objects.at(0));
  ASSERT_TRUE(g);
  // The gadget on the screen gets the limited size, not the 100000 of the file.
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 205);
}

TEST_F(SetFolder, AHostileImageFileIsRefusedAndChangesNothing) {
  saveSet(sampleSet());
  const fs::path images = folder("Monday") / "images.bmd";
  const engine::Bytes good = *SaveFile::readWhole(images, 1 << 20);
  // The first half of a good file: the zlib header is intact, and the stream breaks off later.
  engine::Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  engine::Bytes garbage(4096);
  // Computed noise instead of random bytes, so each run tests the same input.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>((i * 7919) ^ (i >> 3));
  // A stream that claims far more than it holds, and a bomb of zeros.
  engine::Bytes bomb = *engine::zlib::compress(engine::Bytes(80u << 20, 0), 9);
  // Valid zlib and valid AMF3, but a string where the map should be, so only the check of the
  // decoded value can refuse it.
  engine::Bytes notAMap = *engine::zlib::compress(*amf::encode(amf::Value::string("hello")));
  const std::pair<const char*, engine::Bytes> cases[] = {
      {"truncated", truncated}, {"garbage", garbage}, {"bomb", bomb}, {"not a map", notAMap}, {"empty", {}}};
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Only the image file is replaced. data.xml stays good, so a refusal can only come from the
    // images.
    writeBytes(images, bytes);
    auto before = std::make_shared<Book>("before");
    store().setCurrentBook(before);
    load("Monday");
    // Compares pointers: the very same set has to stay current, not one with equal contents.
    EXPECT_EQ(store().currentBook(), before);
    // A refused load is over and does not stay pending.
    EXPECT_FALSE(file().loadPending());
  }
  // Strokes whose records are not stroke records load without them.
  amf::VectorObject many;
  // Five points more than a record may hold.
  many.items.assign(ShapeData::MAX_POINTS + 5, amf::Value::object(amf::Object::anonymous({{"x", amf::Value::integer(1)}, {"y", amf::Value::integer(1)}})));
  // The members are those of a real stroke, with plain numbers and a list of points, so the length
  // of the list is what this case puts to the test.
  amf::Value tooLong = amf::Value::object(amf::Object::typed("S", {{"strokeThickness", amf::Value::integer(2)},
                                                                   {"strokeColor", amf::Value::integer(0)},
                                                                   {"strokeAlpha", amf::Value::integer(1)},
                                                                   {"lines", amf::Value::vectorObject(many)}}));
  // The map as a whole is good and just its two records are not. The set loads in this case, and
  // only the strokes lose their shapes.
  writeBytes(images, imageMap({{kId3, tooLong}, {kId4, amf::Value::string("no stroke")}}));
  load("Monday");
  ASSERT_EQ(store().currentBook()->bookName(), "Monday");
  auto page = store().currentBook()->getPage("0|1|2");
  EXPECT_FALSE(dynamic_cast<IGraphicElement*>(page->pageElements()[2].get())->shapeData());
  EXPECT_FALSE(dynamic_cast<IGraphicElement*>(page->annotations()[0]->pageElements()[0].get())->shapeData());
  // A missing image file: the trace, and nothing changes.
  fs::remove(images);
  auto before = store().currentBook();
  app->traces().clear();
  load("Monday");
  EXPECT_TRUE(app->traces().contains("failed to load file:("));
  EXPECT_EQ(store().currentBook(), before);
}

TEST_F(SetFolder, TheScanLeavesOutFoldersThatHoldNoSet) {
  // The XML breaks off with its tags open, so it cannot be parsed.
  writeText(folder("broken") / "data.xml", "<book bookName=\"broken\"><pages>");
  // Readable, but the name inside is not a plain one. The set is still listed, because the
  // folder's name counts.
  writeText(folder("slash") / "data.xml", "<book bookName=\"a/b\"><pages/></book>");
  // Well-formed XML whose root is not a book.
  writeText(folder("other") / "data.xml", "<notes/>");
  fs::create_directories(folder("empty"));
  // A file among the set folders, which the scan has to pass over.
  writeText(file().saveFolder() / "stray.txt", "x");
  writeText(folder("renamed") / "data.xml", "<book bookName=\"Friday\"><pages/></book>");
  app->traces().clear();
  saveSet(sampleSet("Good"));  // saving scans again
  std::vector<std::string> names;
  for (auto& [name, book] : store().userData()->books()) names.push_back(name);
  // The table is keyed by folder: a set renamed outside is seen by its folder's name,
  // whatever name its file gives it.
  EXPECT_EQ(names, (std::vector<std::string>{"Good", "renamed", "slash"}));
  EXPECT_EQ(store().userData()->getBook("slash")->bookName(), "slash");
  EXPECT_TRUE(app->traces().contains("the folder empty holds no data.xml; left out"));
  EXPECT_TRUE(app->traces().contains("the folder broken holds no readable set; left out"));
  // A folder deleted outside the program is gone from the table at the next scan.
  fs::remove_all(folder("renamed"));
  // The scan builds the table anew from the folders on disk, which is why the removed set
  // disappears from it.
  saveSet(sampleSet("Good"));
  EXPECT_FALSE(store().userData()->getBook("renamed"));
  // Loading a renamed set gives it its folder's name.
  writeBytes(folder("slash") / "images.bmd", imageMap({}));
  // The scan was content with data.xml, but a load needs both files, so the image map is written
  // just before.
  load("slash");
  EXPECT_EQ(store().currentBook()->bookName(), "slash");
}

TEST_F(SetFolder, NamesThatAreNotPlainNeverReachTheFileSystem) {
  saveSet(sampleSet());
  // Counts what lies directly in the documents folder, to show at the end that no name has put
  // anything there.
  const std::size_t entries = std::distance(fs::directory_iterator(documents), fs::directory_iterator());
  for (const char* bad : {"", ".", "..", "../escape", "a/b", "a\\b", "c:d"}) {
    SCOPED_TRACE(bad);
    store().saveBook(bad);
    store().loadBook(bad);
    store().file()->deleteBook(bad);
    app->frame(10);
    // The current set keeps its name: a refused save does not rename it and a refused load does
    // not replace it.
    EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  }
  EXPECT_TRUE(fs::exists(folder("Monday") / "data.xml"));
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(documents), fs::directory_iterator())), entries);
  EXPECT_FALSE(fs::exists(fs::path(documents) / "escape"));
}

TEST_F(SetFolder, DeletingTheCurrentSetKeepsItInMemory) {
  saveSet(sampleSet());
  // Takes away the folder and the entry in the table. The current set is an object of its own and
  // stays as it is.
  store().file()->deleteBook("Monday");
  app->frame(10);
  EXPECT_FALSE(fs::exists(folder("Monday")));
  EXPECT_FALSE(store().userData()->getBook("Monday"));
  EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  EXPECT_TRUE(store().currentBook()->getPage("0|1|2"));
  store().saveBook("Monday");
  // One frame is enough here: with the folder gone there is no stored set to read and merge first.
  app->frame(10);
  EXPECT_TRUE(fs::exists(folder("Monday") / "images.bmd"));
  // Loading a name without a folder changes nothing.
  auto before = store().currentBook();
  load("Nobody");
  EXPECT_EQ(store().currentBook(), before);
}

TEST_F(SetFolder, TitlesWithSeparatorsStayInsideTheDocumentsFolder) {
  // The titles are fixed by init(), so the toolbar is reset and set up again with the ones to
  // test.
  ToolbarMain::instance().reset();
  ToolbarMain::instance().init("../../Book/x", "..", *host, 1024, 768, 70, 582, 1);
  const fs::path saves = file().saveFolder();
  // In the title the slashes become underscores and the dots stay, which leaves a single folder
  // name. The press gets " Data" added first: ".. Data" is an ordinary name and is kept, while
  // ".." alone would have turned into "__".
  EXPECT_EQ(saves, fs::path(documents) / ".. Data" / ".._.._Book_x");
  EXPECT_TRUE(fs::is_directory(saves));
  // rfind() from position 0 finds the text only at the very start, so 0 means "begins with". Both
  // paths are made canonical first, so dots are resolved and a link on the way to the documents
  // folder does not spoil the comparison.
  EXPECT_EQ(fs::weakly_canonical(saves).string().rfind(fs::weakly_canonical(documents).string(), 0), 0u);
}

}  // namespace
}  // namespace toolbar_test

namespace toolbar_test {
namespace {

// The set files' writers put the bytes down directly; they are what the general AMF3
// encoder makes of the same values.
TEST(SetFiles, TheDirectWritersGiveTheGeneralEncodersBytes) {
  // AMF3 writes a list's length n as 2n + 1 in a number of variable size, and the lengths cover
  // the different sizes. 2 gives 5, one byte; 70 gives 141, two bytes, as one byte ends at 127;
  // 9000 gives 18001, three bytes, as two end at 16383.
  for (std::size_t n : {0u, 1u, 2u, 70u, 9000u}) {
    SCOPED_TRACE(n);
    ShapeData s;
    s.strokeThickness = 12.5;
    s.strokeColor = 0xF9ED41;
    s.strokeAlpha = 0.7;
    // Gives negative, fractional and large values: the first point is (-3, 1000000), the second
    // (-1.75, 500000).
    for (std::size_t i = 0; i < n; ++i) s.lines.push_back({i * 1.25 - 3, 1e6 / (i + 1.0)});
    EXPECT_EQ(*s.encode(), *amf::encode(s.toValue()));
    auto back = ShapeData::decode(*s.encode());
    ASSERT_TRUE(back);
    // Exact equality is right here, since AMF3 stores a double in its full eight bytes.
    EXPECT_EQ(back->lines, s.lines);
  }
  SaveFile file;
  auto book = sampleSet();
  // Called for what it leaves behind: it fills the image library, which is read further down.
  file.encodeBook(*book);
  // Compared after unpacking, so the compression settings play no part in the result.
  auto written = *engine::zlib::uncompress(*file.encodeImages(*book));
  std::vector<std::pair<std::string, amf::Value>> entries;
  amf::Object map = amf::Object::anonymous();
  // The identifiers stand in the order the writer meets the strokes. A different order would give
  // different bytes for the same map.
  for (const char* id : {kId3, kId4}) {
    const auto& data = file.imgLibrary().at(id).data;
    map.dynamicMembers.push_back({id, amf::Value::object(amf::Object::anonymous(
                                          {{"guid", amf::Value::string(id)}, {"data", amf::Value::byteArray(data)}}))});
  }
  EXPECT_EQ(written, *amf::encode(amf::Value::object(map)));
}

}  // namespace
}  // namespace toolbar_test
