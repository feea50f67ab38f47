/*
 * Wraps a concrete store's operations in change marks, error handling and transactions. Writes go
 * through Guarded; inside a transaction the first StoreError rolls the data back at once, and
 * later writes and Commit then throw with the same kind. The failed transaction stays open until
 * Commit or Rollback ends it.
 */
#include "platform/store/SettingsStore.h"

#include <atomic>
#include <stdexcept>

namespace engine {

const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "none";
        case ValueKind::Int: return "int";
        case ValueKind::String: return "string";
    }
    return "none";
}

uint64_t SettingsStore::NextChangeMark() {
    static std::atomic<uint64_t> next{1};
    // One counter serves all stores, so no two get the same mark. Uniqueness alone needs no memory
    // ordering.
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <typename Write>
void SettingsStore::Guarded(Write&& write) {
    // Marked before the outcome is known, since a failed write may roll back and so change the
    // data too.
    MarkChanged();
    if (inTransaction_ && failed_) {
        throw StoreError(failKind_, "transaction already failed: " + failMessage_);
    }
    try {
        write();
    } catch (const StoreError& e) {
        if (inTransaction_) {
            DoRollback();
            failed_ = true;
            failKind_ = e.Kind();
            failMessage_ = e.what();
        }
        throw;
    }
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    Guarded([&] { DoSetInt(key, value); });
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Guarded([&] { DoSetString(key, value); });
}

void SettingsStore::DeleteKey(std::string_view key) {
    Guarded([&] { DoDeleteKey(key); });
}

void SettingsStore::BeginTransaction() {
    if (inTransaction_) throw std::logic_error("a store transaction is already open");
    LandPendingWrite();  // its own transaction, before this one
    DoBegin();
    // Set only after DoBegin, so a throw there leaves no transaction open.
    inTransaction_ = true;
    failed_ = false;
}

void SettingsStore::Commit() {
    if (!inTransaction_) throw std::logic_error("no store transaction is open");
    if (failed_) {
        // Guarded already rolled the data back; what remains is to clear the flags and tell the
        // caller.
        MarkChanged();
        inTransaction_ = false;
        failed_ = false;
        throw StoreError(failKind_, "transaction rolled back: " + failMessage_);
    }
    try {
        DoCommit();
    } catch (const StoreError&) {
        MarkChanged();
        DoRollback();
        inTransaction_ = false;
        throw;
    }
    inTransaction_ = false;
}

void SettingsStore::Rollback() {
    if (!inTransaction_) return;
    MarkChanged();
    if (!failed_) DoRollback();
    inTransaction_ = false;
    failed_ = false;
}

void SettingsStore::Transaction(const std::function<void()>& fn) {
    // A nested call joins the open transaction, and its writes stand or fall with the outermost
    // one.
    if (inTransaction_) {
        fn();
        return;
    }
    BeginTransaction();
    try {
        fn();
    } catch (...) {
        Rollback();
        throw;
    }
    // Outside the try because a Commit that throws StoreError has already rolled back. It also
    // throws if fn swallowed a failed write.
    Commit();
}

void SettingsStore::SetPendingWrite(std::function<void()> write) {
    pendingWrite_ = std::move(write);
    // Without a function the flag must drop too, or LandNow could call an empty one, which throws.
    if (!pendingWrite_) writePending_ = false;
}

void SettingsStore::LandNow() const {
    writePending_ = false;  // first: the write reads and writes through this store itself
    pendingWrite_();
}

SettingsStore::CopyWriter SettingsStore::DoCopyForLater() const {
    throw StoreError(StoreErrorKind::Io, "this save has no file to back up");
}

std::unique_ptr<SettingsStore> SettingsStore::OpenCopy(const std::filesystem::path&) const {
    throw StoreError(StoreErrorKind::Io, "this save has no backups");
}

}  // namespace engine
