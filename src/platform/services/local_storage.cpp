#include "platform/services/local_storage.hpp"

#include <algorithm>

namespace platform {

bool isValidRecordName(std::string_view name) {
    // Becomes a file name: no separators, no dots, nothing a shell or a file
    // system could read differently.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool isValidRecordKey(std::string_view key) {
    // One word of a `key kind value` line.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
}

}  // namespace platform
