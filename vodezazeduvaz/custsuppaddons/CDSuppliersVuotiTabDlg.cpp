/*
 * Links the supplier tab's controls to data from three places: the settings block of the document,
 * the account lookup kept by the client document CDSuppliersVuoti, and the Indicod column on the
 * supplier options. Both the block and the client document must already be attached when the links
 * are built. The Indicod part is optional and is skipped on its own, leaving the deposit controls
 * working.
 */
#include "vodezazeduvaz/custsuppaddons/CDSuppliersVuotiTabDlg.h"

#include "erp/core/DSuppliers.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "qvserver/dbl/TSupplierOptAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/custsuppaddons/CDSuppliersVuoti.h"
#include "vodezazeduvaz/custsuppaddons/DBTSupplierInformation.h"
#include "vodezazeduvaz/custsuppaddons/PartiesHooksIds.h"

namespace cratespartieshooks {

using cratestables::TSupplierInformation;

IMPLEMENT_DYNCREATE(CDSuppliersVuotiTabDlg, CTabDialog)

CDSuppliersVuotiTabDlg::CDSuppliersVuotiTabDlg()
    : CTabDialog("SuppliersVuoti", IDD_SUPPLIERS_VUOTI) {}

void CDSuppliersVuotiTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<erp::DSuppliers*>(GetUiDocument());
    auto* block = document ? dynamic_cast<DBTSupplierInformation*>(
                                 document->GetDBTObject(RUNTIME_CLASS(DBTSupplierInformation)))
                           : nullptr;
    auto* client = document ? dynamic_cast<CDSuppliersVuoti*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDSuppliersVuoti)))
                            : nullptr;
    // The block supplies the fields and the client document the lookup. CDSuppliersVuoti creates
    // the lookup right after the block, so a block that is present means the lookup can be used
    // below.
    if (!TB_ASSERT(block && client, "CDSuppliersVuotiTabDlg::BuildDataControlLinks")) return;
    TSupplierInformation* info = block->GetSupplierInformation();
    // Prefixing the column with the table name gives link names such as
    // QV_SupplierInfo_DepositOffset, by which data entered from outside address the field.
    // Renaming a link breaks such input.
    const std::string table = TSupplierInformation::GetStaticName();
    erp::HKLChartOfAccountsByAccountType* account = client->GetOffsetAccountLink();
    // Passing the lookup ties the edit to the accounts of the deposit offset type.
    AddLink(IDC_DEPOSIT_OFFSET, table + "_DepositOffset", info, &info->DepositOffset,
            RUNTIME_CLASS(CStrEdit), account);
    // The description belongs to the lookup's own record, not to the supplier's data, so no record
    // is given and nothing is stored through this link.
    AddLink(IDC_DEPOSIT_OFFSET_DESCRIPTION, "TipoDo", nullptr, &account->GetRecord()->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_DISABLE_DEPOSIT, table + "_DisableDeposit", info, &info->DisableDeposit,
            RUNTIME_CLASS(CBoolButton));
    LinkIndicodCode();
}

// Only while the core tables' library gives the supplier options their Indicod column.
void CDSuppliersVuotiTabDlg::LinkIndicodCode() {
    auto* document = dynamic_cast<erp::DSuppliers*>(GetUiDocument());
    erp::DBTSupplierOptions* options = document ? document->GetSupplierOptionsDBT() : nullptr;
    // Missing options or a missing column are normal here, so the method leaves quietly instead of
    // asserting.
    if (!options) return;
    auto* columns = AddOnFieldsOf<hubtables::TSupplierOptAddOn>(options->GetOptions());
    if (!columns) return;
    // The length limit is set only when the link yielded a control. It is 7 characters, so 8001234
    // fits and 80012345 is refused.
    if (CParsedCtrl* edit = AddLink(IDC_INDICOD_CODE, "IndicodCode", options->GetOptions(),
                                    &columns->IndicodCode, RUNTIME_CLASS(CStrEdit)))
        edit->SetCtrlMaxLen(kIndicodMaxLength);
}

}  // namespace cratespartieshooks
