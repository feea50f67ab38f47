#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/Native.h"

namespace engine {

// Records every native call, for tests.
class RecordingNative : public Native {
public:
    void Alert(std::string_view title, std::string_view message, std::string_view button) override {
        alerts.push_back({std::string(title), std::string(message), std::string(button)});
    }
    bool OpenUrl(std::string_view url) override {
        urls.emplace_back(url);
        return IsWebAddress(url);
    }
    // Headless there is no prompt: the request is only counted, and a test may answer it.
    void RequestRating(std::function<void(bool)> onResult) override {
        ++ratingRequests;
        pendingRating = std::move(onResult);
    }
    void AnswerRating(bool rated) {
        if (auto answer = std::exchange(pendingRating, nullptr)) answer(rated);
    }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }

    std::vector<AlertInfo> alerts;
    std::vector<std::string> urls;
    int ratingRequests = 0;
    std::function<void(bool)> pendingRating;
    bool quit = false;
};

}  // namespace engine
