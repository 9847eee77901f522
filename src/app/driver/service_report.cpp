/*
 * Turns the headless services' records and a stored record's entries into text answers. The three
 * service functions each build a list of strings in the order the service hands them over, and
 * leave the separators and the empty case to joinItems. recordAnswer joins its own entries, since
 * a space divides them there.
 */
#include "app/driver/service_report.hpp"

#include <type_traits>

#include "app/driver/number_format.hpp"

namespace app {
namespace {

std::string joinItems(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    // The separator depends on whether out already holds text, so "a" and "b" give "a ; b" with
    // nothing at either end.
    for (const auto& s : items) out += (out.empty() ? "" : " ; ") + s;
    return out;
}

}  // namespace

std::string linksAnswer(const platform::HeadlessLinks& links) { return joinItems(links.opened()); }

std::string notificationsAnswer(const platform::HeadlessNotifications& notifications) {
    std::vector<std::string> items;
    for (const auto& e : notifications.log()) {
        const auto& r = e.request;
        std::string s = "id=" + std::to_string(r.id) + " first=" + formatNumber(r.firstSecondsFromNow) +
                        " every=" + formatNumber(r.everySeconds) + " title=" + r.title + " text=" + r.text;
        if (e.cancelled) s += " cancelled";
        items.push_back(std::move(s));
    }
    return joinItems(items);
}

std::string dialogsAnswer(const platform::HeadlessDialog& dialog) {
    std::vector<std::string> items;
    for (const auto& d : dialog.shown()) {
        std::string s = d.title + " | " + d.message + " | " + d.yesLabel + " | " + d.noLabel;
        if (d.open) s += " | open";
        items.push_back(std::move(s));
    }
    return joinItems(items);
}

std::string recordAnswer(const std::vector<platform::StoredEntry>& stored) {
    if (stored.empty()) return "none";
    std::string out;
    for (const auto& e : stored) {
        // Flags need their own branch because to_string would print 1 or 0; reals go through
        // formatNumber because to_string would fix them at six decimals.
        std::string value = std::visit(
            [](auto v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    return v ? "true" : "false";
                else if constexpr (std::is_same_v<T, double>)
                    return formatNumber(v);
                else
                    return std::to_string(v);
            },
            e.value);
        out += (out.empty() ? "" : " ") + e.key + "=" + value;
    }
    return out;
}

}  // namespace app
