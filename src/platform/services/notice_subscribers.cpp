#include "platform/services/notice_subscribers.hpp"

#include <algorithm>

namespace platform {

void NoticeSubscribers::subscribe(ListenerKey key, LifecycleHandler handler) {
    if (isSubscribed(key)) return;
    subs_.push_back({key, std::make_shared<LifecycleHandler>(std::move(handler))});
}

void NoticeSubscribers::unsubscribe(ListenerKey key) {
    std::erase_if(subs_, [&](const Sub& s) { return s.key == key; });
}

bool NoticeSubscribers::isSubscribed(ListenerKey key) const {
    return std::any_of(subs_.begin(), subs_.end(), [&](const Sub& s) { return s.key == key; });
}

void NoticeSubscribers::deliver(LifecycleNotice notice) {
    // A snapshot, and each handler checked against the live list by identity
    // (not by key), so unsubscribing and subscribing again with the same key
    // inside a handler does not make the old handler run.
    const std::vector<Sub> snapshot = subs_;
    for (const Sub& s : snapshot) {
        bool live = std::any_of(subs_.begin(), subs_.end(), [&](const Sub& l) { return l.handler == s.handler; });
        if (live) (*s.handler)(notice);
    }
}

}  // namespace platform
