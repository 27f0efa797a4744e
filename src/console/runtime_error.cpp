/*
 * Maps each error code to a string literal, so `what` allocates nothing and the text outlives the
 * exception.
 */
#include "console/runtime_error.hpp"

namespace velkora {

const char* RuntimeError::what() const noexcept {
    switch (code_) {
    case ErrorCode::out_of_memory:
        return "Out of memory";
    case ErrorCode::overflow:
        return "Overflow";
    case ErrorCode::subscript_out_of_range:
        return "Subscript out of range";
    case ErrorCode::file_not_found:
        return "File not found";
    case ErrorCode::input_past_end_of_file:
        return "Input past end of file";
    case ErrorCode::permission_denied:
        return "Permission denied";
    case ErrorCode::disk_full:
        return "Disk full";
    // Leaves the switch for the general text below, which a value outside the enumeration would
    // get too.
    case ErrorCode::disk_failure:
        break;
    }
    return "The file could not be read or written";
}

}  // namespace velkora
