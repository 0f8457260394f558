/*
 * Checks the record that tells a book whether an update list offers it something newer. An XML
 * list becomes a vector of records in document order, existsInVector picks the first whose
 * identity equals the running book's, and isNewerVersion weighs two versions part by part as
 * numbers. The running book's own record is built from an application descriptor plus a UUID and
 * an ISBN. The name of its executable depends on the system code held in OS, which is static state
 * shared by the tests.
 */
#include <gtest/gtest.h>

#include "UpdaterFixture.hpp"
#include "engine/io/Xml.hpp"
#include "support/HeadlessApp.hpp"
#include "updater/BookID.hpp"
#include "updater/OS.hpp"

using ebook::updater::BookID;
using ebook::updater::OS;
using namespace updater_fixture;

TEST(BookID, VersionsCompareAsDottedNumbers) {
  struct Case {
    const char* running;
    const char* offered;
    bool newer;
  };
  // Traced for 1.9 against 1.x.1: the first parts are equal, x is skipped, and the third part 1
  // beats the 0 padded onto 1.9, so the offer is newer. For 1.9.9 against 2 the first part settles
  // it and the padding never counts. The inf row matters because strtod and its relatives read
  // that word as infinity, which would beat 9.
  const Case cases[] = {
      {"1.9", "1.10", true},      // numbers, not text
      {"1.10", "1.9", false},
      {"1.2", "1.2.0", false},    // missing parts are 0
      {"1.2", "1.2.1", true},
      {"1.9.9", "2", true},
      {"2", "1.9.9", false},
      {"1.0.0", "1.0.0", false},
      {"1.9", "", false},         // an empty or non-numeric version counts as 0
      {"1.9", "beta", false},
      {"", "0.1", true},          // a running book without a version takes any real one
      {"1.9", " 1 . 10 ", true},  // blanks around parts are ignored
      {"1.9", "1.x", false},      // a part that is no number decides nothing ...
      {"1.9", "1.x.1", true},     // ... and the next part does
      {"1.9", "1.9e", false},
      {"1.9", "1.inf", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(runningBook(c.running).isNewerVersion(c.offered), c.newer) << c.running << " -> " << c.offered;
  // Another separator.
  EXPECT_TRUE(runningBook("1-9").isNewerVersion("1-10", "-"));
}

TEST(BookID, ComparisonTraceNamesBothPaddedVersions) {
  testing_support::TraceCapture traces;
  EXPECT_TRUE(runningBook("1.2").isNewerVersion("1.2.1"));
  // One result for each part after padding: 1 with 1, 2 with 2, then the offered 1 against a
  // padded 0.
  EXPECT_TRUE(traces.contains("compareVersionsArray = 0,0,1"));
  // The padded form comes first and the version as given stands in brackets.
  EXPECT_TRUE(traces.contains("Current Version:1.2.0(1.2)\tinput version:1.2.1(1.2.1)\tisNewer:true"));
}

// The entry's version, here 2, plays no part in the match.
TEST(BookID, AnEntryIsTheBooksOnlyWhenIdUuidAndIsbnAllMatch) {
  const BookID me = runningBook();
  EXPECT_TRUE(BookID(kId, "2", kUuid, kIsbn).compare(me));
  EXPECT_FALSE(BookID(kId, "2", kUuid, "978-other").compare(me));  // the ISBN differs
  EXPECT_FALSE(BookID("other.id", "2", kUuid, kIsbn).compare(me));
  EXPECT_FALSE(BookID(kId, "2", "KUUID", kIsbn).compare(me));  // exact, case-sensitive
  // Fewer flags ask for fewer equal fields, whichever they are.
  EXPECT_TRUE(BookID(kId, "2", kUuid, "978-other").compare(me, true, true, false));
  // The flags are counted, not matched to fields by position. Two are set, so two equal fields are
  // enough, and the UUID and ISBN supply them although the id differs.
  EXPECT_TRUE(BookID("other.id", "2", kUuid, kIsbn).compare(me, true, true, false));
  // With no flag set no equal field is required, so even a wholly different entry matches.
  EXPECT_TRUE(BookID("a", "2", "b", "c").compare(me, false, false, false));
}

TEST(BookID, TheListIsReadInDocumentOrderAndTheFirstMatchWins) {
  auto doc = engine::xml::parse(list("<note>not a book</note>" + entry("1.5") +
                                     entry("3.0", "autoURL=\"https://example.org/a\"") +
                                     entry("9.0", "", "", "other.id")));
  ASSERT_TRUE(doc);
  auto books = BookID::vectorFromXML(*doc);
  // The list has four children, but the note is not a book and leaves no empty record behind.
  ASSERT_EQ(books.size(), 3u);
  EXPECT_EQ(books[1].version(), "3.0");
  auto found = BookID::existsInVector(runningBook(), books);
  ASSERT_TRUE(found);
  // Choosing the entry and comparing versions are separate steps: the search looks at identity
  // alone, so the order of the list decides between 1.5 and 3.0.
  EXPECT_EQ(found->version(), "1.5");  // even though a later entry is newer
  EXPECT_FALSE(BookID::existsInVector(BookID("x", "1", "y", "z"), books));
}

TEST(BookID, AnEntryReadsEveryAttributeAndItsChangeText) {
  auto doc = engine::xml::parse(list(
      entry("2.0",
            "autoURL=\"https://example.org/auto.zip\" winURL=\"https://example.org/win\" macURL=\"https://example.org/mac\" "
            "autoLabel=\"Update now\" manualLabel=\"Download\" skipLabel=\"Later\"",
            "\n  New <b>songs</b> &amp; games\n") +
      entry("2.1", "", "  Just text  ") + entry("2.2", "", "<![CDATA[a < b]]>")));
  ASSERT_TRUE(doc);
  auto books = BookID::vectorFromXML(*doc);
  ASSERT_EQ(books.size(), 3u);
  const BookID& b = books[0];
  EXPECT_EQ(b.id(), kId);
  EXPECT_EQ(b.uuid(), kUuid);
  EXPECT_EQ(b.isbn(), kIsbn);
  EXPECT_EQ(b.autoURL(), "https://example.org/auto.zip");
  EXPECT_EQ(b.winURL(), "https://example.org/win");
  EXPECT_EQ(b.macURL(), "https://example.org/mac");
  EXPECT_EQ(b.autoLabel(), "Update now");
  EXPECT_EQ(b.manualLabel(), "Download");
  EXPECT_EQ(b.skipLabel(), "Later");
  // With elements inside, the markup itself (entities kept) is the change text.
  EXPECT_EQ(b.changes(), "New <b>songs</b> &amp; games");
  // Blanks and line breaks around the text are trimmed, those inside it stay.
  EXPECT_EQ(books[1].changes(), "Just text");
  // A CDATA section gives its bare content, without the wrapper.
  EXPECT_EQ(books[2].changes(), "a < b");
  // Absent attributes read as empty: the dialog, not the record, falls back.
  EXPECT_EQ(books[1].autoLabel(), "");
  EXPECT_EQ(books[1].autoURL(), "");
  EXPECT_EQ(books[1].executable(), "");
}

TEST(BookID, TheRunningBookFromItsDescriptor) {
  engine::ApplicationDescriptor d;
  d.id = kId;
  d.versionNumber = "1.4.2";
  d.filename = "MyBook";
  testing_support::TraceCapture traces;
  BookID me = BookID::fromAppDescriptor(d, kUuid, kIsbn);
  EXPECT_EQ(me.version(), "1.4.2");
  EXPECT_EQ(me.autoLabel(), "Automatic");
  EXPECT_EQ(me.manualLabel(), "Manual");
  EXPECT_EQ(me.skipLabel(), "Skip");
  EXPECT_TRUE(traces.contains("BookID, id:com.example.ebook.test, version:1.4.2, uuid:" + std::string(kUuid)));
  EXPECT_TRUE(traces.contains(",skipLabel:Skip,executable:MyBook"));
  EXPECT_EQ(me.executable(), "MyBook");
  // The name is worked out at each call, not stored at creation: the same record answers
  // differently once the system code changes.
  OS::setOverride(OS::WINDOWS);
  EXPECT_EQ(me.executable(), "MyBook.exe");
  OS::setOverride(OS::MACINTOSH);
  EXPECT_EQ(me.executable(), "MyBook");
  // The override must not outlive this test, since the OS test below expects getOS to give the
  // runtime's own code.
  OS::setOverride("");
}

// The leading word of the version string decides the code, and a word that is not known gives UNK
// instead of failing.
TEST(OS, TheCodeComesFromTheRuntimeVersion) {
  EXPECT_EQ(OS::codeOf("WIN 32,0"), "WIN");
  EXPECT_EQ(OS::codeOf("MAC 32,0"), "MAC");
  EXPECT_EQ(OS::codeOf("Linux 1"), "LNX");
  EXPECT_EQ(OS::codeOf("AND 1"), "AND");
  EXPECT_EQ(OS::codeOf("IOS 1"), "IOS");
  EXPECT_EQ(OS::codeOf("QNX 1"), "UNK");
  EXPECT_EQ(OS::codeOf(""), "UNK");
  EXPECT_EQ(OS::getOS(), "LNX");  // this runtime
}
