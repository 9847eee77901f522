/*
 * Keeps at most one pending entry per id by marking older ones, and never erases from the log.
 */
#include "platform/headless/headless_notifications.hpp"

namespace platform {

HeadlessNotifications::Entry* HeadlessNotifications::pendingEntry(std::int32_t id) {
    for (auto& e : log_)
        if (e.request.id == id && e.pending()) return &e;
    return nullptr;
}

void HeadlessNotifications::schedule(const NotificationRequest& request) {
    // Marked before the push, because growing log_ can invalidate the pointer.
    if (Entry* old = pendingEntry(request.id)) old->replaced = true;
    log_.push_back({request, false, false});
}

void HeadlessNotifications::cancel(std::int32_t id) {
    // An id with nothing pending is ignored.
    if (Entry* e = pendingEntry(id)) e->cancelled = true;
}

std::vector<NotificationRequest> HeadlessNotifications::pending() const {
    std::vector<NotificationRequest> out;
    for (const auto& e : log_)
        if (e.pending()) out.push_back(e.request);
    return out;
}

}  // namespace platform
