#include "platform/services/DesktopNative.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

extern char** environ;

namespace engine {

DesktopNative::DesktopNative(std::string ratingUrl, std::string opener)
    : ratingUrl_(std::move(ratingUrl)), opener_(std::move(opener)) {}

DesktopNative::~DesktopNative() { ReapChildren(); }

void DesktopNative::Alert(std::string_view title, std::string_view message, std::string_view button) {
    std::fprintf(stderr, "[alert] %.*s: %.*s [%.*s]\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(message.size()), message.data(), static_cast<int>(button.size()), button.data());
    alert_ = AlertInfo{std::string(title), std::string(message), std::string(button)};
}

bool DesktopNative::OpenUrl(std::string_view url) {
    ReapChildren();
    if (!IsWebAddress(url)) {
        std::fprintf(stderr, "[native] refused to open an address that is not http or https\n");
        return false;
    }
    std::string program = opener_;
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "[native] could not start %s\n", program.c_str());
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopNative::RequestRating(std::function<void(bool)> onResult) {
    // One prompt at a time; a request while one waits is the same question.
    if (ratingUrl_.empty() || rating_ || !onResult) return;
    rating_ = std::move(onResult);
}

void DesktopNative::AnswerRating(bool rate) {
    auto answer = std::exchange(rating_, nullptr);
    if (!answer) return;
    // Rated only when the store page really opened; otherwise the game asks another time.
    const bool rated = rate && OpenUrl(ratingUrl_);
    answer(rated);
}

void DesktopNative::WaitForChildren() {
    for (pid_t pid : children_) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

// The opener returns at once; collect it so it leaves no zombie, without ever blocking.
void DesktopNative::ReapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace engine
