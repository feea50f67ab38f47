#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AlertInfo {
    std::string title;
    std::string message;
    std::string button;
};

// What the game asks of the operating system.
class Native {
public:
    virtual ~Native() = default;

    // A dialog with a title, a message and one button.
    virtual void Alert(std::string_view title, std::string_view message, std::string_view button) = 0;
    // Opens an http or https address in the browser; false when refused or not started.
    virtual bool OpenUrl(std::string_view url) = 0;
    // The platform's prompt to rate the app. onResult(true) once the player chose to rate and
    // the store page opened; onResult(false) when they put it off. A platform without a prompt
    // never calls it.
    virtual void RequestRating(std::function<void(bool rated)> onResult) = 0;
    // Asks the main loop to end; it reads QuitRequested().
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

// True for an absolute http:// or https:// address without spaces or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace engine
