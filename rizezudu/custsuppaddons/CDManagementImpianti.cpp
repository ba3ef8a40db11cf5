#include "rizezudu/custsuppaddons/CDManagementImpianti.h"

#include <optional>

#include "erp/core/DCustomers.h"
#include "erp/core/TCustSupp.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/custsuppaddons/LendPartiesHooksIds.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/HostImageSets.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"

namespace lendpartieshooks {

IMPLEMENT_DYNCREATE(CDManagementImpianti, CClientDoc)

namespace {
constexpr const char* kPlantsNamespace = "Calicore.Rizezudu.Documents.ImpiantiSede";

// The first of the customer's branches with plants (empty for goods lent to the customer
// without a branch); none when he has no plants at all.
std::optional<DataStr> FirstPlantsBranch(CAbstractFormDoc* plants, const DataStr& customer) {
    lendtables::TBranchPlants row;
    SqlTable table(&row, plants->GetUpdatableSqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterKey(row.Customer, "P1", customer);
    table.AddSortColumn(row.Customer);
    table.AddSortColumn(row.Branch);
    table.Query();
    if (table.IsEOF()) return std::nullopt;
    return row.Branch;
}
}  // namespace

CDManagementImpianti::CDManagementImpianti() {
    BeginMessageMap().Command(IDC_MANAGER_IMPIANTI, [this] { OnButtonClicked(); });
}

void CDManagementImpianti::Customize() {
    AddButton(IDC_MANAGER_IMPIANTI, IMGSET_COST_ACCOUNTING, _TB("Manager Impianti"));
}

CAbstractFormDoc* CDManagementImpianti::OnButtonClicked() {
    const auto* customers = dynamic_cast<const erp::DCustomers*>(m_pServerDocument);
    const erp::TCustSupp* customer = customers ? customers->GetCustomer() : nullptr;
    CAbstractFormDoc* plants = AfxGetTbCmdManager()->RunDocument(kPlantsNamespace, "Default");
    if (!plants || !customer) return plants;
    if (auto* document = dynamic_cast<lendforms::DImpiantiSede*>(plants))
        document->NavigazioneSedi = true;
    auto* adm = dynamic_cast<lendparts::ADMMovimentiRizezuduObj*>(plants);
    lendtables::TBranchPlants* header = adm ? adm->GetHeader() : nullptr;
    if (!header) return plants;
    const std::optional<DataStr> branch = FirstPlantsBranch(plants, customer->CustSupp);
    // A branch with plants is shown as stored; a customer without any opens on a new record
    // of the customer, ready for its first plants.
    if (!branch) plants->NewRecord();
    header->Customer = customer->CustSupp;
    header->Branch = branch.value_or(DataStr());
    header->CustomerBranch = header->Customer.GetString() + header->Branch.GetString();
    if (branch) plants->BrowseRecord();
    plants->UpdateDataView();
    return plants;
}

}  // namespace lendpartieshooks
