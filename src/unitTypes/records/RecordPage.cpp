#include "unitTypes/records/RecordPage.hpp"

#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "unitTypes/records/ItemBuilder.hpp"

namespace ebook {

RecordPage::RecordPage(const std::string& fullName, const PageTable& table) : UnitTypeBase(fullName), _table(table) {
  HomeContainer* home = Main::homeContainer.get();
  const int part = home ? home->partNo : 0, obj = home ? home->objNo : 0;
  engine::trace(table.loadingTracePrefix, home ? home->unitNo : 0, ", loading exercise : ", obj, "/", home ? home->objsNo : 0);
  if (const ObjectRecord* record = table.find(part, obj)) {
    PageBuildContext context{*this, table, *record, {}};
    if (record->videoHook) {
      // The video exercise hands the object's video description to the bar once its
      // folder has loaded; the page opens the player on the frame after.
      if (home && home->naviBar) home->naviBar->videoXML = nullptr;
      addEventListener(engine::Event::ENTER_FRAME, "addVideoPlayer", [this](engine::Event&) { addVideoPlayer(); });
    }
    for (const auto& item : record->items) {
      const ItemBuilder* builder = ItemBuilders::find(item.kind);
      if (!builder) {
        engine::trace(fullName, ", no builder for ", item.kind, " error.");
        continue;
      }
      builder->build(context, item);
    }
    if (record->texts) setNavibarObjectInfoTexts(record->texts->first, record->texts->second);
  } else if (!table.isSpare(part, obj)) {
    engine::trace(table.loadErrorTrace);
  }
  initUnitTypeBase(table.withWordlist, table.withBravo);
}

UnitTypeBasePtr RecordPage::create(const std::string& fullName, const PageTable& table) {
  return std::make_shared<RecordPage>(fullName, table);
}

void RecordPage::addVideoPlayer() {
  engine::trace("EventListener");
  HomeContainer* home = Main::homeContainer.get();
  if (!home || !home->naviBar || !home->naviBar->videoXML) return;
  engine::trace("VideoXML Loaded");
  removeEventListener(engine::Event::ENTER_FRAME, "addVideoPlayer");
  home->naviBar->loadVideo();
}

}  // namespace ebook
