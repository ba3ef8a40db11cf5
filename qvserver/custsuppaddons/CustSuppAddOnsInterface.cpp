// HubPartiesHooks: the customer hooks library's entry, add-on interface and enumerations.
#include <string>
#include <vector>

#include "qvserver/custsuppaddons/CDDocumentiAttivi.h"
#include "qvserver/custsuppaddons/SalesChannelTree.h"
#include "tbgenlib/EnumItems.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubpartieshooks {

namespace {

// The table is built at the first call and then kept, so the returned reference stays valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustomers", {ClientDocOf<CDDocumentiAttivi>("DocumentiAttivi")}},
    };
    return table;
}

// The texts of the enumerations the customer tab shows: closing days, sales channels.
const std::vector<std::string> kChannelNames{"Bar",          "Ristoranti",         "Alberghi",
                                             "Supermercati", "Discount",           "Cash & Carry",
                                             "Enoteche",     "Negozi tradizionali"};

// Numbers the sub-channels within their channel: channel 1 owns items 8 to 14, which become
// "Ristoranti 1" to "Ristoranti 7". A text's position must equal its item number, so the ranges
// have to follow each other without gaps.
std::vector<std::string> SubChannelTexts() {
    std::vector<std::string> texts;
    for (WORD channel = 0; channel < kChannelNames.size(); ++channel) {
        // The range is used unchecked, so every name in kChannelNames needs a range in
        // SalesChannelTree.
        const auto range = SalesChannelTree::SubChannelsOf(channel);
        for (WORD item = range->first; item <= range->last; ++item)
            texts.push_back(kChannelNames[channel] + " " + std::to_string(item - range->first + 1));
    }
    // Lands at position 33, just past the last range, so no channel owns it.
    texts.push_back("Altro");
    return texts;
}

// "Altro" comes ninth, as item 8, which has no range of sub-channels.
std::vector<std::string> ChannelTexts() {
    std::vector<std::string> texts = kChannelNames;
    texts.push_back("Altro");
    return texts;
}

const EnumItemsRegistrar kClosingDays(7003,
                                      {"Aperto", "Chiuso", "Chiuso mattina", "Chiuso pomeriggio"});
// The positions are the macro channels of SalesChannelTree: 0 owns channels 0 to 2, 1 owns 3 to 7,
// and 2 owns no range.
const EnumItemsRegistrar kMacroChannels(SalesChannelTree::kMacroCanaleTag,
                                        {"Horeca", "Dettaglio", "Altro"});
// Built while the library loads, from kChannelNames, which must therefore stay defined above this
// line.
const EnumItemsRegistrar kChannels(SalesChannelTree::kCanaleTag, ChannelTexts());
const EnumItemsRegistrar kSubChannels(SalesChannelTree::kSubCanaleTag, SubChannelTexts());

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubpartieshooks::AddOnInterface)
