/*
 * Turns each error kind into its fixed enumerator name for text.
 */
#include "platform/store/StoreError.h"

namespace engine {

const char* ToString(StoreErrorKind kind) {
    switch (kind) {
        case StoreErrorKind::NotADatabase: return "NotADatabase";
        case StoreErrorKind::CannotOpen: return "CannotOpen";
        case StoreErrorKind::ReadOnly: return "ReadOnly";
        case StoreErrorKind::Full: return "Full";
        case StoreErrorKind::Io: return "Io";
    }
    // A value outside the enumerators, possible through a cast, reads as Io.
    return "Io";
}

}  // namespace engine
