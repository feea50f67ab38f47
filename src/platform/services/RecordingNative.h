#pragma once

#include <string>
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
    void RequestRating() override { ++ratingRequests; }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }

    std::vector<AlertInfo> alerts;
    std::vector<std::string> urls;
    int ratingRequests = 0;
    bool quit = false;
};

}  // namespace engine
