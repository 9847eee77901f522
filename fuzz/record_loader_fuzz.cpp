// libFuzzer: any bytes as a stored record file. It decodes, or is refused
// with a message naming the line; what decodes writes back to the same text
// and decodes again to the same values (NaN included). What a damaged file
// keeps of its lines writes back to a record that decodes whole.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/record_text.hpp"

namespace {

bool sameValue(const platform::StoredValue& a, const platform::StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<double>(&a)) {
        double y = std::get<double>(b);
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::RecordSalvage kept = platform::salvageRecord(text);
    if (!kept.ours && !kept.values.empty()) std::abort();  // values from a file that is not ours
    if (kept.problems.empty() != platform::decodeRecord(text, nullptr).has_value()) std::abort();
    if (!platform::decodeRecord(platform::encodeRecord(kept.values), nullptr)) std::abort();

    std::string why;
    auto values = platform::decodeRecord(text, &why);
    if (!values) {
        if (why.empty()) std::abort();  // refused without a reason
        return 0;
    }
    std::string again = platform::encodeRecord(*values);
    std::string why2;
    auto back = platform::decodeRecord(again, &why2);
    if (!back) std::abort();  // our own writing does not read back
    const auto& a = values->entries();
    const auto& b = back->entries();
    if (a.size() != b.size()) std::abort();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || !sameValue(a[i].value, b[i].value)) std::abort();
    if (platform::encodeRecord(*back) != again) std::abort();  // writing is stable
    return 0;
}
