#pragma once
// A page built from its table: it picks the case of the open position and builds its
// items in order, names the object in the top bar and finishes like every page.
#include <string>

#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

class RecordPage : public UnitTypeBase {
 public:
  RecordPage(const std::string& fullName, const PageTable& table);
  static UnitTypeBasePtr create(const std::string& fullName, const PageTable& table);
  std::string className() const override { return "RecordPage"; }

 private:
  void addVideoPlayer();
  const PageTable& _table;
};

}  // namespace ebook
