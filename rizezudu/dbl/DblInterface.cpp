// LendTables: the loan module's tables and view, their lookups and the technician column on
// the host's salespeople.
#include "erp/core/TSalesPeople.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLItemsFreeLoan.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TContractDetail.h"
#include "rizezudu/dbl/TContracts.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TSalesPeopleAddon.h"
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "rizezudu/dbl/TTechnicianCosts.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/dbl/VFreeLoanStorage.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lendtables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TFreeLoanItems>(),       CatalogTable<TInterventionItems>(),
        CatalogTable<TFreeLoanDefault>(),     CatalogTable<TContracts>(),
        CatalogTable<TContractDetail>(),      CatalogTable<TBranchAvailability>(),
        CatalogTable<TBranchPlants>(),        CatalogTable<TInterventions>(),
        CatalogTable<TFreeLoanMoviments>(),   CatalogTable<TBranchInterventions>(),
        CatalogTable<TBranchProducts>(),      CatalogTable<TFreeLoanMovBranch>(),
        CatalogTable<TSimHoursTechnicians>(), CatalogTable<TTechnicians>(),
        CatalogTable<TTechnicianCosts>(),     CatalogView<VFreeLoanStorage>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"ArticoliRizezudu", RUNTIME_CLASS(HKLArticoliRizezudu)},
        {"ItemsFreeLoan", RUNTIME_CLASS(HKLItemsFreeLoan)},
        {"TecniciRizezudu", RUNTIME_CLASS(HKLTecniciRizezudu)},
        {"InterventiRizezudu", RUNTIME_CLASS(HKLInterventiRizezudu)},
        {"Contratti", RUNTIME_CLASS(HKLContratti)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {{RUNTIME_CLASS(erp::TSalesPeople), RUNTIME_CLASS(TSalesPeopleAddon)}};
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : TableLibraryInterface({CatalogEntries, HotLinks, AddOnFields, 10}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace lendtables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendtables::AddOnInterface)
