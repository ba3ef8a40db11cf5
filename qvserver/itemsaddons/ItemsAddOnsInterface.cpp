// HubItemsHooks: the item hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/CDItemsPriceLists.h"
#include "qvserver/itemsaddons/CDItemsPurchaseBarCode.h"
#include "qvserver/itemsaddons/CDUoMDerivate.h"
#include "qvserver/itemsaddons/CDVuotiCustomer.h"
#include "qvserver/itemsaddons/CDWines.h"
#include "qvserver/itemsaddons/CSubTipologiaEnumCombo.h"
#include "tbgenlib/EnumItems.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubitemshooks {

namespace {

// Declares what this library adds to the host: which client documents go with which host document,
// and the texts of the wine enumerations. The table is built on the first call and handed to the
// library interface as a function, while the enumerations register themselves when their
// namespace-scope constants are constructed. The macros at the end publish the interface to the
// host.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems",
         {ClientDocOf<CDAnagraficaVuoti>("CDAnagraficaVuoti"),
          ClientDocOf<CDUoMDerivate>("CDUoMDerivate"), ClientDocOf<CDWines>("CDWines"),
          ClientDocOf<CDItemsPriceLists>("CDItemsPriceLists"),
          ClientDocOf<CDItemsPurchaseBarCode>("CDItemsPurchaseBarCode")}},
        {"DItemsCustomers", {ClientDocOf<CDVuotiCustomer>("CDVuotiCustomer")}},
    };
    // The table is a function-local static, so the reference stays valid after the call and later
    // calls return the same table. The order within an entry is the order in which the client
    // documents are found on the document, and the tests compare it.
    return table;
}

// The wine enumerations this library owns. A type's subtypes follow its items: still wines
// 1-3, sparkling 4-6, semi-sparkling 7-8 (CSubTipologiaEnumCombo).
const EnumItemsRegistrar kWineRegions(CSubTipologiaEnumCombo::kRegionTag, {"Non specificata",
                                                                           "Abruzzo",
                                                                           "Basilicata",
                                                                           "Calabria",
                                                                           "Campania",
                                                                           "Emilia-Romagna",
                                                                           "Friuli-Venezia Giulia",
                                                                           "Lazio",
                                                                           "Liguria",
                                                                           "Lombardia",
                                                                           "Marche",
                                                                           "Molise",
                                                                           "Piemonte",
                                                                           "Puglia",
                                                                           "Sardegna",
                                                                           "Sicilia",
                                                                           "Toscana",
                                                                           "Trentino-Alto Adige",
                                                                           "Umbria",
                                                                           "Valle d'Aosta",
                                                                           "Veneto",
                                                                           "Estero"});
// Items count from 0, the first being the unspecified one, so "Vino fermo" is 1, "Spumante" 4 and
// "Frizzante" 5. Inserting or moving a text shifts the numbers of those behind it.
const EnumItemsRegistrar kWineTypes(CSubTipologiaEnumCombo::kWineTypeTag,
                                    {"Non specificata", "Vino fermo", "Vino liquoroso",
                                     "Vino aromatizzato", "Spumante", "Frizzante",
                                     "Vino dealcolato", "Altro"});
// The position carries the meaning: "Secco" to "Dolce" are 1-3, "Brut" to "Demi-sec" 4-6, "Secco
// frizzante" and "Amabile" 7-8. A text inserted in between would move the later ones out of the
// range of their type.
const EnumItemsRegistrar kWineSubTypes(CSubTipologiaEnumCombo::kWineSubTypeTag,
                                       {"Non specificata", "Secco", "Abboccato", "Dolce", "Brut",
                                        "Extra dry", "Demi-sec", "Secco frizzante", "Amabile"});

}  // namespace

// AttachTable sits in the unnamed namespace and is visible only in this source file, so the
// interface has to be set up here.
TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubitemshooks

// Both macros stand at global scope, which is why the interface is named with its namespace.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubitemshooks::AddOnInterface)
