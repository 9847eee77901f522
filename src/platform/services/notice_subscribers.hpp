#pragma once
// The subscriber list behind Lifecycle, shared by every backend.

#include <memory>
#include <vector>

#include "platform/services/lifecycle.hpp"

namespace platform {

class NoticeSubscribers {
public:
    void subscribe(ListenerKey key, LifecycleHandler handler);
    void unsubscribe(ListenerKey key);
    bool isSubscribed(ListenerKey key) const;
    std::size_t size() const { return subs_.size(); }

    // Calls every handler subscribed when the delivery starts, in order.
    // A handler may subscribe and unsubscribe (itself or others): one removed
    // during the delivery is not called any more, one added hears the next
    // notice, not this one.
    void deliver(LifecycleNotice notice);

private:
    struct Sub {
        ListenerKey key;
        std::shared_ptr<LifecycleHandler> handler;
    };
    std::vector<Sub> subs_;
};

}  // namespace platform
