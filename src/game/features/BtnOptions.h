#pragma once
// The options group: a gear that turns and shows or hides sound on/off, rate and the maker's
// page, and the backups. Both addresses are settings of the build.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class BtnOptions : public engine::Component {
 public:
  static constexpr const char* kSoundOn = "ui_btn_sound_a";
  static constexpr const char* kSoundOff = "ui_btn_sound_c";
  static constexpr float kTurnSeconds = 0.5f;

  engine::ObjectRef<> BtnSetting, BtnAudio, BtnRate, BtnSocial, BtnBackups;
  engine::ObjectRef<> UI_Backups;  // the list of backups it opens
  bool isSetting = false;
  std::string storeUrl = TENFOLD_STORE_URL;
  std::string socialUrl = TENFOLD_SOCIAL_URL;

  void Start() override;
  void OnClickSetting();
  void OnClickAudio();
  void OnClickRate();
  void OnClickSocial();
  void OnClickBackups();

 private:
  void ShowOptions();
  void ShowSoundLook();
  void Open(const std::string& url);
};

}  // namespace game
