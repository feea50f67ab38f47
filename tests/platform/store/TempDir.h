/*
 * Ties a scratch folder's life to a scope: construction makes it on disk, and destruction deletes
 * the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh folder under /tmp, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = "/tmp/tenfold-test-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
