/*
 * Adds four delivery columns to the branches grid of the customer document. Attaching has to come
 * first: it keeps the typed master document and creates the turns hot link, which the grid
 * customization then hands to the turn column. The columns are bound to the delivery fields that
 * hang on the grid's prototype branch record, so where those fields are not registered the grid
 * stays as it was.
 */
#include "roviradavorov/custsuppaddons/CDBranchTurns.h"

#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/DCustomers.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace haulpartieshooks {

namespace {
constexpr UINT IDC_BRANCH_TURN = 42164, IDC_BRANCH_DAY = 42165, IDC_BRANCH_DISTANCE = 42166,
               IDC_BRANCH_PART_OF_DAY = 42167;
}  // namespace

IMPLEMENT_DYNCREATE(CDBranchTurns, CClientDoc)

CDBranchTurns::CDBranchTurns() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDBranchTurns::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDBranchTurns::OnAttachData");
    TB_ASSERT(GetMasterDocument() && GetMasterDocument()->IsKindOf(RUNTIME_CLASS(erp::DCustomers)),
              "CDBranchTurns::OnAttachData");
    // The cast gives null for a document of another class, and CustomizeBodyEdit tests for that
    // before it uses the pointer.
    m_pDocument = dynamic_cast<erp::DCustomers*>(GetMasterDocument());
    m_pHKLTurns = dynamic_cast<haultables::HKLTurns*>(AttachHotLink(new haultables::HKLTurns));
    m_pHKLTurns->EnableAddOnFly(true);
    // A turn typed in the grid must be in the turns table; an unknown code is refused with a
    // message.
    m_pHKLTurns->MustExistData(true);
    return true;
}

void CDBranchTurns::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    // Other grids are passed over here: the one wanted is known by its class name, compared as
    // text.
    if (!m_pDocument || !bodyEdit ||
        CompareNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CCustSuppBranchesEdit") != 0)
        return;
    erp::DBTCustSuppBranches* branches = m_pDocument->GetBranchesDBT();
    erp::TCustSuppBranches* branch = branches ? branches->GetPrototype() : nullptr;
    auto* delivery = branch ? AddOnFieldsOf<haultables::TBranchesAddOn>(branch) : nullptr;
    // No delivery fields on the prototype means the library that registers them is not loaded, and
    // then no column is added.
    if (!delivery) return;
    bodyEdit->AddColumn("VehicleTurn", _TB("Giro"), 0, IDC_BRANCH_TURN, &delivery->VehicleTurn,
                        RUNTIME_CLASS(CStrEdit), m_pHKLTurns);
    bodyEdit->AddColumn("DayName", _TB("Giorno di Consegna"), 2, IDC_BRANCH_DAY,
                        &delivery->DeliveryDay, RUNTIME_CLASS(CEnumCombo));
    bodyEdit->AddColumn("PartOfDay", _TB("Mattina/Pomeriggio"), 2, IDC_BRANCH_PART_OF_DAY,
                        &delivery->PartOfDay, RUNTIME_CLASS(CEnumCombo));
    bodyEdit->AddColumn("Distance", _TB("Distanza"), 0, IDC_BRANCH_DISTANCE, &delivery->Distance,
                        RUNTIME_CLASS(CQuantityEdit));
}

}  // namespace haulpartieshooks
