#pragma once
// The answers that read the headless services' records: links opened,
// notifications scheduled, dialogs shown (oldest first, items separated by
// " ; ", "none" when there are none), and a stored record's values.

#include <string>
#include <vector>

#include "platform/headless/headless_dialog.hpp"
#include "platform/headless/headless_links.hpp"
#include "platform/headless/headless_notifications.hpp"
#include "platform/services/local_storage.hpp"

namespace app {

// Each address.
std::string linksAnswer(const platform::HeadlessLinks& links);
// id=<id> first=<s> every=<s> title=<title> text=<text>, then " cancelled"
// when it was cancelled.
std::string notificationsAnswer(const platform::HeadlessNotifications& notifications);
// title | message | yes label | no label, then " | open" while it is open.
std::string dialogsAnswer(const platform::HeadlessDialog& dialog);
// <key>=<value> in the record's key order, space-separated: flags true/false,
// integers as they are, reals as NaN or a number. "none" for an empty record.
// For the game host's `record` hook: recordAnswer(storage.readStored(name)).
std::string recordAnswer(const std::vector<platform::StoredEntry>& stored);

}  // namespace app
