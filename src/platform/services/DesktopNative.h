#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/Native.h"

namespace engine {

// Native calls on a desktop. An alert is one line on stderr and is kept for the front end to
// draw; addresses open with xdg-open (started directly, never through a shell); the rating
// prompt waits for the front end to ask the player ("Rate" opens the store page given at
// construction); without a store page there is nothing to rate and no prompt.
class DesktopNative : public Native {
public:
    explicit DesktopNative(std::string ratingUrl = "", std::string opener = "xdg-open");
    ~DesktopNative() override;

    void Alert(std::string_view title, std::string_view message, std::string_view button) override;
    bool OpenUrl(std::string_view url) override;
    void RequestRating(std::function<void(bool)> onResult) override;
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

    // The alert waiting to be drawn, if any; the front end clears it when dismissed.
    const std::optional<AlertInfo>& PendingAlert() const { return alert_; }
    void DismissAlert() { alert_.reset(); }
    // A rating prompt waits to be shown; the front end answers it with the player's choice.
    bool PendingRating() const { return static_cast<bool>(rating_); }
    void AnswerRating(bool rate);
    // Waits for every opener started so far to end (at shutdown, and in tests).
    void WaitForChildren();

private:
    void ReapChildren();

    std::string ratingUrl_;
    std::string opener_;
    std::optional<AlertInfo> alert_;
    std::function<void(bool)> rating_;
    std::vector<pid_t> children_;
    bool quit_ = false;
};

}  // namespace engine
