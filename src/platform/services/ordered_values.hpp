#pragma once
// Stored values by key, in the order the keys were first set.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/services/local_storage.hpp"

namespace platform {

class OrderedValues {
public:
    const StoredValue* find(std::string_view key) const;
    // Replaces the value of a known key in place (its position stays);
    // a new key goes to the end. Returns whether the key was new.
    bool set(std::string_view key, StoredValue value);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::vector<std::string> keys() const;
    const std::vector<StoredEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void clear();

private:
    std::vector<StoredEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform
