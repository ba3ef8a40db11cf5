/*
 * Adds two check boxes to the sales-documents deletion wizard and stores their values in the loan
 * parameters just before the batch starts. The boxes are bound straight to the two members, so
 * OnBeforeBatchExecute reads what the user last left there. Both members start as true, which is
 * also what gets written when the boxes were not shown.
 */
#include "rizezudu/salesaddons/CDRizezuduDeleting.h"

#include <exception>

#include "erp/sales/BDSalesDocDeleting.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TUFreeLoanDefault.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendsaleshooks {

IMPLEMENT_DYNCREATE(CDRizezuduDeleting, CClientDoc)

CDRizezuduDeleting::CDRizezuduDeleting() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDRizezuduDeleting::OnAttachData() {
    m_pBatch = m_pServerDocument;
    return true;
}

void CDRizezuduDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    const auto* wizard = dynamic_cast<const erp::BDSalesDocDeleting*>(m_pBatch);
    // The boxes are offered only when the run covers delivery notes or customer returns; other
    // batches see the wizard unchanged.
    if (!wizard || !(wizard->DeliveryNotes || wizard->ReturnsFromCustomer)) return;
    if (!tabDialog || !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName,
                                   "CDeleteSaleDocWizard2TabDialog"))
        return;
    // A null result only skips the caption: the option then keeps the value its member has.
    if (CParsedCtrl* box = tabDialog->AddLink(IDC_DELETE_RIZEZUDU, "DeleteRizezudu", nullptr,
                                              &m_bDeleteRizezudu, RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(_TB("Elimina movimenti di rizezudu"));
    if (CParsedCtrl* box = tabDialog->AddLink(IDC_DELETE_CONTRATTI, "DeleteContratti", nullptr,
                                              &m_bDeleteContratti, RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(_TB("Elimina contratti di rizezudu"));
}

bool CDRizezuduDeleting::OnBeforeBatchExecute() {
    try {
        lendtables::TUFreeLoanDefault parameters(m_pServerDocument);
        parameters.SetAutocommit();
        // There are three outcomes: NOT_FOUND lets the batch run, FOUND goes on to the update, and
        // any other result falls through to the message and stops the run.
        const TableReader::FindResult found = parameters.FindRecord(false);
        // Without parameters no document moves lent goods: there is nothing to keep or delete.
        if (found == TableReader::NOT_FOUND) return true;
        if (found == TableReader::FOUND) {
            lendtables::TFreeLoanDefault* row = parameters.GetRecord();
            row->DeleteRizezudu = m_bDeleteRizezudu;
            row->DeleteContratti = m_bDeleteContratti;
            // Only a successful update leaves here; a false result drops out of the try block to
            // the message below.
            if (parameters.UpdateRecord()) return true;
        }
    } catch (const std::exception&) {
        // Said below, as any other failure to write the row.
    }
    // The last run's choice would be taken for this one's.
    AfxTBMessageBox(_TB("Impossibile registrare la scelta sui movimenti e contratti di "
                        "rizezudu: cancellazione annullata"),
                    0x10);
    return false;
}

}  // namespace lendsaleshooks
