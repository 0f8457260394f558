#include "unitTypes/records/RecordPage.hpp"

#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

RecordPage::RecordPage(const std::string& fullName, const PageTable& table) : UnitTypeBase(fullName), _table(table) {
  HomeContainer* home = Main::homeContainer.get();
  const int unit = home ? home->unitNo : 0, obj = home ? home->objNo : 0, objs = home ? home->objsNo : 0;
  // Families of one part read no part number: whatever part was open before, the
  // objects are those of part 1.
  const int part = table.switchOnPart ? (home ? home->partNo : 0) : 1;
  if (!table.loadingTrace.empty()) engine::trace(PageTable::fill(table.loadingTrace, unit, part, obj, objs));
  if (table.disableShowAll && home && home->naviBar && home->naviBar->naviBar_showAll)
    home->naviBar->naviBar_showAll->setState(NaviBarButton::DISABLED);

  if (const ObjectRecord* record = table.find(part, obj)) {
    if (record->videoHook) {
      // The video exercise hands the object's video description to the bar once its
      // folder has loaded; the poll opens the player on the frame after. A description
      // left from an earlier page must not open it.
      if (home && home->naviBar) home->naviBar->videoXML = nullptr;
      addEventListener(engine::Event::ENTER_FRAME, "addVideoPlayer", [this](engine::Event&) { addVideoPlayer(); });
    }
    ItemBuilders::buildObject(*this, table, *record);
    if (record->texts) setNavibarObjectInfoTexts(record->texts->first, record->texts->second);
  } else {
    std::string error = table.defaultTraceFor(unit, part, obj);
    if (!error.empty()) engine::trace(error);
  }
  initUnitTypeBase(table.withWordlist, table.withBravo);
}

UnitTypeBasePtr RecordPage::create(const std::string& fullName, const PageTable& table) {
  return std::make_shared<RecordPage>(fullName, table);
}

void RecordPage::addVideoPlayer() {
  if (_table.videoHookTracesFrames) engine::trace("EventListener");
  HomeContainer* home = Main::homeContainer.get();
  if (!home || !home->naviBar || !home->naviBar->videoXML) return;
  engine::trace("VideoXML Loaded");
  removeEventListener(engine::Event::ENTER_FRAME, "addVideoPlayer");
  home->naviBar->loadVideo();
}

}  // namespace ebook
