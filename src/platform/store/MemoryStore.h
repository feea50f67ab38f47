#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/store/SettingsStore.h"

namespace engine {

// A store in memory, for tests. It can be told to refuse writes, to exercise failure paths.
class MemoryStore : public SettingsStore {
public:
    // After `okWrites` more successful writes, every write throws StoreError of `kind`
    // until FailWritesAfter(std::nullopt) is called.
    void FailWritesAfter(std::optional<int> okWrites, StoreErrorKind kind = StoreErrorKind::Full);
    // Writes that reached the store (committed or not), for tests that count them.
    int WriteCount() const { return writeCount_; }

protected:
    int32_t DoGetInt(std::string_view key) const override;
    std::string DoGetString(std::string_view key) const override;
    ValueKind DoKindOf(std::string_view key) const override;
    std::vector<std::string> DoKeys() const override;
    void DoSetInt(std::string_view key, int32_t value) override;
    void DoSetString(std::string_view key, std::string_view value) override;
    void DoDeleteKey(std::string_view key) override;
    void DoBegin() override;
    void DoCommit() override;
    void DoRollback() noexcept override;

private:
    struct Value {
        ValueKind kind = ValueKind::None;
        int32_t i = 0;
        std::string s;
    };
    using Map = std::map<std::string, Value, std::less<>>;

    void CheckWrite();

    Map values_;
    std::optional<Map> snapshot_;
    std::optional<int> okWrites_;
    StoreErrorKind failKind_ = StoreErrorKind::Full;
    int writeCount_ = 0;
};

}  // namespace engine
