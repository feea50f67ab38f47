/*
 * Judges a web address by its scheme, in either letter case, and its characters alone.
 */
#include "platform/services/Native.h"

#include <algorithm>

namespace engine {

bool IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        // A bare prefix is refused: at least one character must follow it.
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up, as in UTF-8, pass.
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace engine
