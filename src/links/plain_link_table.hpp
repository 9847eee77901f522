#pragma once
// A quick reader for a link table file written plainly and without a fault:
// ASCII text without escapes, every key once, every row and cell as the
// full reader (link_table_file.cpp) accepts them. It builds the very table
// that reader would, straight from the text and several times faster; for
// any other text it gives nothing, and the full reader takes the file with
// its reports.

#include <optional>
#include <string_view>

#include "links/link_table_file.hpp"

namespace links {

std::optional<LinkTableData> readPlainLinkTable(std::string_view text);

}  // namespace links
