// The HUD's dialogs and its options group.
#include <type_traits>

#include "game/battle/GameController.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/content/SpendingTemplates.h"
#include "game/core/GameVariables.h"
#include "game/features/BtnOptions.h"
#include "game/features/DialogController.h"
#include "game/features/WindowsBackups.h"
#include "game/features/WindowsExit.h"
#include "game/features/WindowsNotEnough.h"
#include "game/screens/UIController.h"
#include "game/screens/WindowsHeroSkill.h"

namespace game {

using content::Control;
using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::GameObject;

namespace {

// Layers within a dialog count up from here: the shade at D, the body at D + 1, texts and buttons
// at D + 2, and a caption lying on a button at D + 3. A new part needs an order above whatever it
// lies on.
constexpr int D = HudLayout::kDialogOrder;

// A dialog's frame: an inactive root that dims the screen and swallows presses beside the
// body (unless `shade` is off), and the body "Content" that the zoom scales.
GameObject& Frame(engine::Scene& scene, const char* name, bool shade, const char* background, glm::vec2 size,
                  GameObject*& content) {
  // The root is still active when it is returned; each builder below switches it off once its
  // components and children are in place.
  GameObject& root = Node(scene, name, nullptr, {});
  if (shade) {
    // The shade hangs on the root rather than on Content, so zooming the body leaves the dimmed
    // area at full screen size: 7.2 x 12.8 units is 720 x 1280 pixels at 100 per unit.
    GameObject& dim = Node(scene, "Shade", &root, {});
    Sprite(dim, "ui_dim", {7.2f, 12.8f}, D);
    engine::Collider2D::AddBox(dim, {7.2f, 12.8f});
  }
  content = &Node(scene, "Content", &root, {});
  Sprite(*content, background, size, D + 1);
  return root;
}

// Adds the two answer buttons, mirrored around the middle at height `y`. The type_identity_t
// wrappers keep the handlers out of template deduction, so W comes from `window` alone and a
// handler inherited from a base class of W would still convert.
template <class W>
void OkAndClose(engine::Scene& scene, GameObject& content, W& window, const char* ok,
                std::type_identity_t<void (W::*)()> onOk, std::type_identity_t<void (W::*)()> onClose, float y) {
  // `ok` is both the button's name and the choice of art: "BtnYes" gives the yes/no pair, any
  // other name the ok/close pair. The std::string makes this a comparison of text and not of
  // pointers. The second button is named "BtnClose" either way.
  Control(scene, ok, &content, {-1.2f, y, 0.0f}, ok == std::string("BtnYes") ? "ui_btn_yes" : "ui_btn_ok",
          {1.8f, 0.7f}, D + 2, On(window, [onOk](W& w) { (w.*onOk)(); }));
  Control(scene, "BtnClose", &content, {1.2f, y, 0.0f}, ok == std::string("BtnYes") ? "ui_btn_no" : "ui_btn_close",
          {1.8f, 0.7f}, D + 2, On(window, [onClose](W& w) { (w.*onClose)(); }));
}

// Builds a closed yes-or-no dialog with an empty message. It returns the component, not the root,
// because callers still have to set its index, text and links; the root is reached through
// gameObject().
DialogController& Confirmation(engine::Scene& scene, const char* name) {
  GameObject* content = nullptr;
  GameObject& root = Frame(scene, name, true, "ui_window_bg", {5.6f, 3.6f}, content);
  auto& dialog = root.AddComponent<DialogController>();
  dialog.Content = *content;
  engine::Label& text = Text(Node(scene, "txtMessage", content, {0.0f, 0.5f, 0.0f}), 24, D + 2, engine::Align::Center);
  text.box = {5.0f, 2.0f};
  dialog.txtMessage = &text;
  OkAndClose(scene, *content, dialog, "BtnOK", &DialogController::OnClickOK, &DialogController::OnClickClose, -1.1f);
  root.SetActive(false);
  return dialog;
}

// The options' backups: a row a copy, each with its restore button, and a confirmation of its
// own above the list.
void BuildBackups(engine::Scene& scene, UIController& hud) {
  GameObject* content = nullptr;
  GameObject& root = Frame(scene, "UI_Backups", true, "ui_window_bg", {6.4f, 7.6f}, content);
  auto& window = root.AddComponent<WindowsBackups>();
  window.Content = *content;
  Text(Node(scene, "Title", content, {0.0f, 3.2f, 0.0f}), 30, D + 2, engine::Align::Center, "Backups");
  engine::Label& empty = Text(Node(scene, "txtEmpty", content, {0.0f, 0.6f, 0.0f}), 22, D + 2, engine::Align::Center);
  empty.box = {5.6f, 2.0f};
  window.txtEmpty = &empty;
  // Texts and buttons are appended in step, so entry i of both lists is the same row, and the
  // button hands that i to OnClickRow.
  for (size_t i = 0; i < WindowsBackups::kRows; ++i) {
    // Rows go down from 2.3 in steps of 0.8: row 0 at 2.3, row 2 at 0.7. Row 7 would come to -3.3,
    // on top of the close button, so the layout has space for seven rows.
    const float y = 2.3f - 0.8f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    engine::Label& line = Text(Node(scene, "Row" + n, content, {-1.0f, y, 0.0f}), 20, D + 2, engine::Align::Center);
    line.box = {4.2f, 0.6f};
    window.rowTexts.emplace_back(&line);
    GameObject& press = Control(scene, "BtnRestore" + n, content, {1.95f, y, 0.0f}, "ui_btn_green_normal", {1.5f, 0.6f},
                                D + 2, On(window, [i](WindowsBackups& w) { w.OnClickRow(i); }));
    Text(Node(scene, "Label", &press, {}), 18, D + 3, engine::Align::Center, "Restore");
    window.rowButtons.emplace_back(press);
  }
  Control(scene, "BtnClose", content, {0.0f, -3.3f, 0.0f}, "ui_btn_close", {1.8f, 0.7f}, D + 2,
          On(window, [](WindowsBackups& w) { w.OnClickClose(); }));
  root.SetActive(false);
  DialogController& confirm = Confirmation(scene, "UI_RestoreDialog");
  // This dialog is not in the list that BuildDialogs links up, so its index and its HUD link are
  // set here.
  confirm.IndexDialog = DialogController::kOwnAction;
  confirm._uiController = hud;
  // Drawn above the list it answers for.
  for (auto* r : confirm.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += 5;
  // Labels must rise by the same 5 as the sprites: the body goes from D + 1 to D + 6, so a message
  // left at D + 2 would be hidden behind it. The list underneath reaches only D + 3.
  for (auto* l : confirm.gameObject().GetComponentsInChildren<engine::Label>(true)) l->sortingOrder += 5;
  window.confirm = confirm;
}

}  // namespace

// The order matters: the skill window takes the not-enough dialog as an argument, and the three
// shared dialogs then need the finished skill window. BuildOptions must run later, since it
// searches the scene for the backups window made here.
void HudLayout::BuildDialogs(engine::Scene& scene, UIController& hud, GameController& gc) {
  DialogController& message = Confirmation(scene, "UI_Message");
  hud.UI_Message = message.gameObject();
  DialogController& freeze = Confirmation(scene, "UI_FreezeTimeDialog");
  hud.UI_FreezeTime = freeze.gameObject();
  // What the soul conversion and later shops open when diamonds run short.
  DialogController& notEnough = Confirmation(scene, "UI_DialogNotEnough");
  // Unlike the other two, this dialog gets its index and message now, and it is passed to the
  // skill window instead of being stored in the HUD.
  notEnough.IndexDialog = GameVariables::DialogNotEnough;
  notEnough.strMessage = UIController::kNotEnoughMessage;

  GameObject& skillWindow = SpendingTemplates::BuildHeroSkillWindow(scene, nullptr, &notEnough.gameObject());
  hud.UI_HeroSkillPanel = skillWindow;
  for (DialogController* d : {&message, &freeze, &notEnough}) {
    d->_windowsSkill = skillWindow.GetComponent<WindowsHeroSkill>();
    d->_gamecontroller = gc;
    d->_uiController = hud;
  }

  // Reused by both frames below; Frame overwrites it, so everything for one dialog's body must be
  // added before the next Frame call.
  GameObject* content = nullptr;
  GameObject& early = Frame(scene, "UI_NotEnough", true, "ui_window_bg", {5.6f, 3.6f}, content);
  auto& reset = early.AddComponent<WindowsNotEnough>();
  reset.Content = *content;
  engine::Label& mess = Text(Node(scene, "UI_Txt_Mess", content, {0.0f, 0.5f, 0.0f}), 24, D + 2, engine::Align::Center);
  mess.box = {5.0f, 2.0f};
  reset.UI_Txt_Mess = &mess;
  reset._uiController = hud;
  OkAndClose(scene, *content, reset, "BtnOK", &WindowsNotEnough::OnClickOK, &WindowsNotEnough::OnClickClose, -1.1f);
  early.SetActive(false);
  hud.UI_NotEnough = early;

  // A press beside the quit dialog hides it at once; its shade takes that press, so it does
  // not also strike or press what lies under it.
  GameObject& quit = Frame(scene, "Dialog_Quit", true, "ui_dialog_quit", {5.6f, 3.2f}, content);
  // The body needs its own collider here because this shade acts on a press: without it, a press
  // on the body between the buttons would reach the shade and close the dialog.
  engine::Collider2D::AddBox(*content, {5.6f, 3.2f});
  // The handler keeps a reference instead of a raw pointer and checks it on each press, so it does
  // nothing if the dialog no longer exists.
  engine::ObjectRef<> quitRef(quit);
  quit.FindChild("Shade")->AddComponent<engine::Button>().onClick = [quitRef] {
    if (GameObject* q = quitRef.get()) q->SetActive(false);
  };
  auto& exit = quit.AddComponent<WindowsExit>();
  exit.Content = *content;
  Text(Node(scene, "Question", content, {0.0f, 0.5f, 0.0f}), 28, D + 2, engine::Align::Center, "Quit the game?");
  // The body is 3.2 high instead of 3.6, so the buttons sit at -0.9 instead of -1.1; both leave
  // 0.7 between the button centres and the bottom edge.
  OkAndClose(scene, *content, exit, "BtnYes", &WindowsExit::OnClickYes, &WindowsExit::OnClickNo, -0.9f);
  quit.SetActive(false);
  BuildBackups(scene, hud);
  // A quit dialog the controller already holds is destroyed before its reference is replaced, so
  // the scene does not keep two. The comparison keeps the new one from being destroyed.
  if (GameObject* old = gc.Dialog_Quit.get(); old && old != &quit) scene.Destroy(*old);
  gc.Dialog_Quit = quit;
}

void HudLayout::BuildOptions(engine::Scene& scene) {
  // Button positions are offsets from this group, so moving it moves the whole column: the audio
  // button lands at 4.95 - 0.65 = 4.3 and the backups button at 2.5.
  GameObject& group = Node(scene, "Options", nullptr, {-3.15f, 4.95f, 0.0f});
  auto& options = group.AddComponent<BtnOptions>();
  options.BtnSetting = Control(scene, "BtnSetting", &group, {}, "ui_btn_setting", {0.6f, 0.6f}, kOrder,
                               On(options, [](BtnOptions& o) { o.OnClickSetting(); }));
  options.BtnAudio = Control(scene, "BtnAudio", &group, {0.0f, -0.65f, 0.0f}, BtnOptions::kSoundOn, {0.55f, 0.55f},
                             kOrder, On(options, [](BtnOptions& o) { o.OnClickAudio(); }));
  options.BtnRate = Control(scene, "BtnRate", &group, {0.0f, -1.25f, 0.0f}, "ui_btn_rate", {0.55f, 0.55f}, kOrder,
                            On(options, [](BtnOptions& o) { o.OnClickRate(); }));
  options.BtnSocial = Control(scene, "BtnSocial", &group, {0.0f, -1.85f, 0.0f}, "ui_btn_social", {0.55f, 0.55f},
                              kOrder, On(options, [](BtnOptions& o) { o.OnClickSocial(); }));
  options.BtnBackups = Control(scene, "BtnBackups", &group, {0.0f, -2.45f, 0.0f}, "ui_btn_box", {0.55f, 0.55f},
                               kOrder, On(options, [](BtnOptions& o) { o.OnClickBackups(); }));
  // Built with the dialogs, and closed: Find() sees only active objects.
  for (GameObject* o : scene.AllObjects())
    if (o->name == "UI_Backups" && o->GetComponent<WindowsBackups>()) options.UI_Backups = *o;
}

}  // namespace game
