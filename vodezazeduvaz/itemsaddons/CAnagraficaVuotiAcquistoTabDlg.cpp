/*
 * Links the controls of an item's tab to the purchase empties record of the document that shows
 * it. The record comes from a block the document must already hold, found by its class, and
 * without it nothing is linked. Which controls are linked also depends on the purchase parameters,
 * read each time the links are built.
 */
#include "vodezazeduvaz/itemsaddons/CAnagraficaVuotiAcquistoTabDlg.h"

#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/itemsaddons/DBTAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CAnagraficaVuotiAcquistoTabDlg, CTabDialog)

CAnagraficaVuotiAcquistoTabDlg::CAnagraficaVuotiAcquistoTabDlg()
    : CTabDialog("AnagraficaVuoti", IDD_ANAGRAFICA_VUOTI_ACQ) {}

std::string CAnagraficaVuotiAcquistoTabDlg::GetTitle() const {
    return _TB("Vuoti Acquisti");
}

// The pallet flag only while the purchase side manages pallets.
void CAnagraficaVuotiAcquistoTabDlg::BuildDataControlLinks() {
    auto* document = GetDocumentAs<CAbstractFormDoc>();
    auto* block = document ? dynamic_cast<DBTAnagraficaVuotiAcq*>(
                                 document->GetDBTObject(RUNTIME_CLASS(DBTAnagraficaVuotiAcq)))
                           : nullptr;
    // Covers a missing document as well as a missing block, since either leaves `block` null. The
    // assertion is reported and the tab stays without links.
    if (!TB_ASSERT(block, "CAnagraficaVuotiAcquistoTabDlg::BuildDataControlLinks")) return;
    cratestables::TAnagraficaVuotiAcq* r = block->GetVodezAzeduvaz();
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    LinkColumn(*this, IDC_ACQ_IS_EMPTY, r, r->IsEmpty, check);
    // Both amounts on this tab take the same named deposit format, so they are displayed alike.
    hubparts::AttachNamedFormat(
        LinkColumn(*this, IDC_ACQ_DEPOSIT_VALUE, r, r->DepositValue, RUNTIME_CLASS(CMoneyEdit)),
        hubparts::szCalicoreDepositFmt);
    hubparts::AttachNamedFormat(LinkColumn(*this, IDC_ACQ_MARKET_LIST_VALUE, r, r->MarketListValue,
                                           RUNTIME_CLASS(CMoneyEdit)),
                                hubparts::szCalicoreDepositFmt);
    LinkColumn(*this, IDC_ACQ_IS_ONE_WAY, r, r->IsOneWay, check);
    LinkColumn(*this, IDC_ACQ_IS_DEPOSIT, r, r->IsDeposit, check);
    LinkColumn(*this, IDC_ACQ_IS_BOM, r, r->IsBOM, check);
    cratestables::TRVodezAzeduvazDefault parameters(document);
    // The result is not checked: without a stored row, the pallet flag is whatever the reader's
    // record holds.
    parameters.FindRecord();
    if (parameters.GetRecord()->PalletManagement)
        LinkColumn(*this, IDC_ACQ_IS_PALLET, r, r->IsPallet, check);
}

}  // namespace cratesitemshooks
