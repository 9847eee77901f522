/*
 * Finds values through a hash map from key to position in a vector that holds the order; entries
 * leave only all together, so a position stays right.
 */
#include "platform/services/ordered_values.hpp"

namespace platform {

// The pointer holds only until a new key is set or clear() runs.
const StoredValue* OrderedValues::find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

bool OrderedValues::set(std::string_view key, StoredValue value) {
    auto [it, isNew] = index_.try_emplace(std::string(key), entries_.size());
    if (isNew)
        entries_.push_back({std::string(key), value});
    else
        entries_[it->second].value = value;
    return isNew;
}

std::vector<std::string> OrderedValues::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.key);
    return out;
}

void OrderedValues::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace platform
