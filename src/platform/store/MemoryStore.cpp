/*
 * Keeps typed values in a sorted map; a missing key or one of another kind reads as 0 or an empty
 * string. Each write passes CheckWrite before it touches the map, so a refused write changes
 * nothing. A transaction copies the whole map at its start; commit drops the copy and rollback
 * puts it back.
 */
#include "platform/store/MemoryStore.h"

namespace engine {

int32_t MemoryStore::DoGetInt(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == ValueKind::Int ? it->second.i : 0;
}

std::string MemoryStore::DoGetString(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == ValueKind::String ? it->second.s : std::string();
}

ValueKind MemoryStore::DoKindOf(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? ValueKind::None : it->second.kind;
}

std::vector<std::string> MemoryStore::DoKeys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void MemoryStore::FailWritesAfter(std::optional<int> okWrites, StoreErrorKind kind) {
    okWrites_ = okWrites;
    failKind_ = kind;
}

void MemoryStore::CheckWrite() {
    // No value means no limit. With 2, two writes pass and the third throws without being counted.
    if (okWrites_) {
        if (*okWrites_ <= 0) throw StoreError(failKind_, std::string("memory store: write refused (") + ToString(failKind_) + ")");
        --*okWrites_;
    }
    ++writeCount_;
}

void MemoryStore::DoSetInt(std::string_view key, int32_t value) {
    CheckWrite();
    values_.insert_or_assign(std::string(key), Value{ValueKind::Int, value, {}});
}

void MemoryStore::DoSetString(std::string_view key, std::string_view value) {
    CheckWrite();
    values_.insert_or_assign(std::string(key), Value{ValueKind::String, 0, std::string(value)});
}

void MemoryStore::DoDeleteKey(std::string_view key) {
    // Deleting a missing key still counts as a write.
    CheckWrite();
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DoBegin() { snapshot_ = values_; }

void MemoryStore::DoCommit() { snapshot_.reset(); }

void MemoryStore::DoRollback() noexcept {
    if (snapshot_) values_ = std::move(*snapshot_);
    // Moving the map out leaves the optional engaged, so it is reset explicitly. The write
    // counters are not rolled back.
    snapshot_.reset();
}

}  // namespace engine
