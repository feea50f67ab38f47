#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace frontend {

struct RunOptions {
  std::string title = "Tenfold";
  std::string fontFile = TENFOLD_FONT;
  int width = 0, height = 0;  // 0: fit a 9:16 window to the display
  // Sprite names to paint before the first frame, so the game never stalls on new art.
  std::vector<std::string> preload;
};

// Called before each fixed step with its length in seconds (the app's bots, tools).
using BeforeStep = std::function<void(float dt)>;

// Whether a window can be opened on a real screen; when not, says so in one line on stderr
// with the headless commands to use instead. Check it before starting anything that is noisy.
bool CanOpenWindow();
void ReportNoWindow(const std::string& why);

// Plays the scene in a window until it is closed or the game quits, in fixed 60 Hz steps.
// Returns 0 after a normal end; 1 when no window could be opened (one line on stderr says why
// and what to run instead).
int Run(engine::Scene& scene, const RunOptions& options, const BeforeStep& beforeStep = {});

// Steps the scene `frames` fixed frames with no display (offscreen driver, software renderer),
// draws the last one at 720 x 1280 and writes it as a PNG. False with the reason in `error`.
bool Screenshot(engine::Scene& scene, int frames, const std::string& pngPath, const RunOptions& options,
                const BeforeStep& beforeStep, std::string* error);

}  // namespace frontend
