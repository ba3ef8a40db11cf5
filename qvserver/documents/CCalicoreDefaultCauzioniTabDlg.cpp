/*
 * Binds the deposit options of the DCalicoreDefault record to this tab's check boxes, item code
 * and amounts. The item's description comes from the document's deposit item lookup, so
 * OnPrepareAuxData has to run a search before there is one to show. BuildDataControlLinks ends
 * with that call, and it can be repeated whenever the code changes.
 */
#include "qvserver/documents/CCalicoreDefaultCauzioniTabDlg.h"

#include "erp/items/HKLItemsByGoodType.h"
#include "qvserver/documents/CalicoreDefaultIds.h"
#include "qvserver/documents/ColumnLinks.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultCauzioniTabDlg, CTabDialog)

CCalicoreDefaultCauzioniTabDlg::CCalicoreDefaultCauzioniTabDlg()
    : CTabDialog("Default Cauzioni", IDD_CALICORE_DEFAULT_CAUZIONI) {}

void CCalicoreDefaultCauzioniTabDlg::BuildDataControlLinks() {
    DCalicoreDefault* document = GetCalicoreDefaultDoc(*this);
    hubtables::TCalicoreDefault* r = document ? document->GetCalicoreDefault() : nullptr;
    if (!r) return;
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    erp::HKLItemsByGoodType* item = document->GetDepositItemLookup();
    LinkColumn(*this, IDC_DISABLE_DEPOSIT, r, r->DisableDeposit, check);
    LinkColumn(*this, IDC_DISABLE_MSG_DEPOSIT, r, r->DisableMsgDeposit, check);
    LinkColumn(*this, IDC_PRINT_DEPOSIT_LINE, r, r->PrintDepositLine, check);
    LinkColumn(*this, IDC_DEPOSIT_STATISTICS, r, r->DepositStatistics, check);
    LinkColumn(*this, IDC_AUTOMATIC_DEPOSIT, r, r->AutomaticDeposit, check);
    LinkColumn(*this, IDC_CALC_DEPOSIT_STAMPS, r, r->CalcDepositStamps, check);
    LinkColumn(*this, IDC_DEPOSIT_ITEM, r, r->DepositItem, RUNTIME_CLASS(CStrEdit), item);
    // The link points into the lookup's record, the same one that OnPrepareAuxData fills, so a new
    // search needs no new link.
    AddLink(IDC_DEPOSIT_ITEM_DESCRIPTION, "DepositItemDescription", item->GetRecord(),
            &item->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkColumn(*this, IDC_DEPOSIT_STAMPS_CHARGES, r, r->DepositStampsCharges,
               RUNTIME_CLASS(CMoneyEdit));
    LinkColumn(*this, IDC_CREDIT_AMOUNT, r, r->CreditAmount, RUNTIME_CLASS(CMoneyEdit));
    LinkColumn(*this, IDC_DEBIT_AMOUNT, r, r->DebitAmount, RUNTIME_CLASS(CMoneyEdit));
    // The links alone read nothing: this first search fetches the description of the code already
    // in the record.
    OnPrepareAuxData();
}

// Returns true even when there is no document or record, in which case the search is skipped.
bool CCalicoreDefaultCauzioniTabDlg::OnPrepareAuxData() {
    DCalicoreDefault* document = GetCalicoreDefaultDoc(*this);
    hubtables::TCalicoreDefault* r = document ? document->GetCalicoreDefault() : nullptr;
    if (r) document->GetDepositItemLookup()->FindRecord(&r->DepositItem);
    return true;
}

}  // namespace hubforms
