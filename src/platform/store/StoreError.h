#pragma once

#include <stdexcept>
#include <string>

namespace engine {

enum class StoreErrorKind {
    NotADatabase,  // the file exists but is not a usable database: move it aside and start fresh
    CannotOpen,    // the file or its folder cannot be opened or created
    ReadOnly,      // the store refuses writes
    Full,          // disk full or the size limit reached
    Io,            // any other failure of the store
};

const char* ToString(StoreErrorKind kind);

// Thrown by the stores; what() names the kind, the path and the underlying reason.
class StoreError : public std::runtime_error {
public:
    StoreError(StoreErrorKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}

    StoreErrorKind Kind() const { return kind_; }

private:
    StoreErrorKind kind_;
};

}  // namespace engine
