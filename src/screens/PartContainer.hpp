#pragma once
// The part screen: the part's background, the part's picture in the centre and over it
// one pulsing exercise button per object; a tap opens that object's page on top. Songs,
// games, posters and grammar videos open their page at once for the item chosen on the
// section screen, and their buttons are never shown.
#include <memory>
#include <string>
#include <vector>

#include "screens/ExerciseButton.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/parameters/PartContainerParams.hpp"

namespace ebook {

class UnitTypeBase;

class PartContainer : public MenuScreen {
 public:
  static constexpr const char* BUTTON_NAME_PREFIX = "part_obj_";

  struct ExButtonRecord {
    ExerciseButtonPtr button;
    engine::Point xy;
  };

  // The folder of the exercise button pictures, below the application folder.
  static std::string folderOf(int bookNo);

  // The two textures belong to the unit screen's asset manager.
  static std::shared_ptr<PartContainer> create(engine::TexturePtr partBG, engine::TexturePtr partImage);
  // Only the object: create() also reads the table and starts loading.
  explicit PartContainer(engine::TexturePtr partBG = nullptr, engine::TexturePtr partImage = nullptr);

  // The open page, or none.
  std::shared_ptr<UnitTypeBase> exerciseContainer;

  // Replaces the open page by a new page for the home container's position.
  void loadExercise();
  // What a tap on an object's button does: the position takes the object and the
  // count, and its page opens.
  void openObject(int objNo, int objsNo);
  void unload() override;
  void getPartParameters(const UnitType& unitType, int unitNo);

  const std::vector<ExButtonRecord>& exButtons() const { return _exButtons; }
  bool sequenceEnded() const { return _sequenceEnded; }
  std::string className() const override { return "PartContainer"; }

 protected:
  void addToStage() override;

 private:
  void init();
  void buttonTouched(const std::string& name);
  engine::TexturePtr _partBGTexture;
  engine::TexturePtr _partImageTexture;
  engine::ImagePtr _partBG;
  engine::ImagePtr _partImage;
  PartParameters _params;
  std::vector<ExButtonRecord> _exButtons;
  bool _sequenceEnded = false;
};

}  // namespace ebook
