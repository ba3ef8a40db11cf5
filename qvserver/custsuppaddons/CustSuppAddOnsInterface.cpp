// HubPartiesHooks: the customer hooks library's entry, add-on interface and enumerations.
#include <string>
#include <vector>

#include "qvserver/custsuppaddons/CDDocumentiAttivi.h"
#include "qvserver/custsuppaddons/SalesChannelTree.h"
#include "tbgenlib/EnumItems.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubpartieshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs || !document->HasClientDocToAttach("DCustomers", 0)) return;
    auto* clientDoc = new CDDocumentiAttivi;
    clientDoc->Init("DocumentiAttivi", library);
    clientDocs->Add(clientDoc, true);
}

namespace {

// The texts of the enumerations the customer tab shows: closing days, sales channels.
const std::vector<std::string> kChannelNames{"Bar",          "Ristoranti",         "Alberghi",
                                             "Supermercati", "Discount",           "Cash & Carry",
                                             "Enoteche",     "Negozi tradizionali"};

std::vector<std::string> SubChannelTexts() {
    std::vector<std::string> texts;
    for (WORD channel = 0; channel < kChannelNames.size(); ++channel) {
        const auto range = SalesChannelTree::SubChannelsOf(channel);
        for (WORD item = range->first; item <= range->last; ++item)
            texts.push_back(kChannelNames[channel] + " " + std::to_string(item - range->first + 1));
    }
    texts.push_back("Altro");
    return texts;
}

std::vector<std::string> ChannelTexts() {
    std::vector<std::string> texts = kChannelNames;
    texts.push_back("Altro");
    return texts;
}

const EnumItemsRegistrar kClosingDays(7003,
                                      {"Aperto", "Chiuso", "Chiuso mattina", "Chiuso pomeriggio"});
const EnumItemsRegistrar kMacroChannels(SalesChannelTree::kMacroCanaleTag,
                                        {"Horeca", "Dettaglio", "Altro"});
const EnumItemsRegistrar kChannels(SalesChannelTree::kCanaleTag, ChannelTexts());
const EnumItemsRegistrar kSubChannels(SalesChannelTree::kSubCanaleTag, SubChannelTexts());

}  // namespace

}  // namespace hubpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubpartieshooks::AddOnInterface)
