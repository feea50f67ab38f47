// The game in a browser page: the same session as the desktop window, drawn on the page's
// canvas, its save in the page's local storage. The page calls the exported functions below
// for its save menu and its tests.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/WebSave.h"
#include "frontend/web/WebAudio.h"
#include "frontend/web/WebFrontEnd.h"
#include "game/core/GameVariables.h"
#include "platform/services/LocalAds.h"

namespace {

app::GameSession* session = nullptr;
std::string answer;  // the text the last exported call handed the page

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" {

// Where the game stands, as JSON: stage, wave, gold and the two premium currencies.
EMSCRIPTEN_KEEPALIVE const char* tenfold_state() {
  using game::GameVariables;
  const nlohmann::json j = {{"stage", GameVariables::Stage},     {"wave", GameVariables::Wave},
                            {"gold", GameVariables::Gold},       {"diamond", GameVariables::Jewel},
                            {"crystal", GameVariables::Diamond}, {"monstersKilled", GameVariables::MonsterKilled}};
  return Answer(j.dump());
}

// The save as `tenfold save export` writes it.
EMSCRIPTEN_KEEPALIVE const char* tenfold_export() { return Answer(app::WebSave::Export()); }

// Replaces the save with an exported text; "" when it was taken (the page then reloads),
// otherwise why not.
EMSCRIPTEN_KEEPALIVE const char* tenfold_import(const char* text) {
  std::string error;
  return Answer(app::WebSave::Import(text ? text : "", &error) ? "" : error);
}

}  // extern "C"

int main() {
  auto* audio = new frontend::web::WebAudio();  // the page owns the loop: nothing here ends
  app::SessionConfig config;
  config.simulated = false;
  config.seed = 0;
  config.audio = audio;
  config.startupScreen = true;
  session = new app::GameSession(config);
  frontend::web::Run(session->scene(), {[](float dt) { session->ads().Update(dt); }, {}});
}
