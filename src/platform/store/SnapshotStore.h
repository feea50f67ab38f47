#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/MemoryStore.h"

namespace engine {

// A store kept in memory and written out whole, as one text, after every commit (and after a
// write outside a transaction): for platforms whose storage holds one value per call, like a
// browser's local storage, so one SaveGame lands whole or not at all.
// The text is a JSON object of the stored values, integers as numbers and strings as strings,
// the same form the desktop's save export writes, so a save moves between them unchanged.
class SnapshotStore : public MemoryStore {
public:
    // Puts the whole text in place; false when the storage refused it (full, forbidden).
    using Writer = std::function<bool(const std::string& text)>;

    explicit SnapshotStore(Writer writer) : writer_(std::move(writer)) {}

    // Takes the values of a text written by Snapshot(), without writing anything out. False (and
    // the store left empty, `error` set) when it is not one: the caller keeps that text aside.
    bool Load(std::string_view text, std::string* error = nullptr);
    // The whole store as one text.
    std::string Snapshot() const;

protected:
    void DoSetInt(std::string_view key, int32_t value) override;
    void DoSetString(std::string_view key, std::string_view value) override;
    void DoDeleteKey(std::string_view key) override;
    void DoCommit() override;

private:
    // Writes the snapshot; throws StoreError(Full) when the writer refuses it.
    void WriteOut();
    template <typename Change>
    void Single(std::string_view key, Change&& change);

    Writer writer_;
};

}  // namespace engine
