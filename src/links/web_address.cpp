#include "links/web_address.hpp"

#include "platform/services/link_opener.hpp"

namespace links {

bool isWebAddress(std::string_view address) {
    std::string_view rest;
    if (address.starts_with("https://"))
        rest = address.substr(8);
    else if (address.starts_with("http://"))
        rest = address.substr(7);
    else
        return false;
    // One pass, not find_first_of: a search for each character of the
    // address was a tenth of reading the link table.
    std::size_t hostEnd = 0;
    while (hostEnd < rest.size() && rest[hostEnd] != '/' && rest[hostEnd] != '?' && rest[hostEnd] != '#') ++hostEnd;
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    return platform::isOpenableAddress(address);
}

}  // namespace links
