/*
 * Turns a toolbar button's id into a title by searching a small fixed table, and builds a title
 * from the number when the id is not there.
 */
#include "erp/core/HostButtonTitle.h"

#include <utility>

namespace erp {

std::string HostButtonTitle(UINT id) {
    static constexpr std::pair<UINT, const char*> kTitles[] = {
        {33131, "Print sales document"}, {33133, "Radar"},
        {33134, "Refresh"},              {33135, "Print"},
        {33136, "Print preview"},        {33137, "Send by e-mail"},
        {33138, "Attachments"},          {33139, "Customise"},
        {33140, "Help"},                 {33153, "First record"},
        {33154, "Previous record"},      {33155, "Next record"},
        {33156, "Last record"},          {33158, "Close"},
        {33163, "Query"},                {33171, "Favourites"}};
    for (const auto& [button, title] : kTitles)
        if (button == id) return title;
    // The ids in the table have gaps, so this is reached between them too: 33132 gives "Host
    // command 33132". The result is never empty.
    return "Host command " + std::to_string(id);
}

}  // namespace erp
