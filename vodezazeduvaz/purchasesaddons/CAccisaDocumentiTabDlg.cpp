/*
 * Links the controls of the excise tab to the data of the open document. BuildDataControlLinks
 * finds the excise client document, the excise lines and the payment record in the document, then
 * connects the grid, a fixed notice and the payment fields to them. The two document type fields
 * also use lookups held by the client document, whose records supply the descriptions shown beside
 * them. A part that isn't found loses its own links, and without the payment record no payment
 * field is linked.
 */
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiTabDlg.h"

#include <string>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/DBTVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CAccisaDocumentiTabDlg, CTabDialog)

namespace {
// "<table>_<column>" for a stored column, the column alone for a local one.
std::string PaymentLinkName(const SqlRecord& record, const DataObj& column) {
    // The index is tested before GetAt because a column the record doesn't hold may have no valid
    // position; such a column falls through to the prefixed name.
    const int index = record.GetIndexFromDataObj(&column);
    const std::string name = record.GetColumnName(&column);
    if (index >= 0 && record.GetAt(index).local) return name;
    return record.GetTableName() + "_" + name;
}
}  // namespace

// The notice text is kept in a member because its control is linked by address and needs an object
// that lives as long as the dialog.
CAccisaDocumentiTabDlg::CAccisaDocumentiTabDlg()
    : CTabDialog("AccisaDocumenti", IDD_ACCISA_DOCUMENTI),
      m_CorrectionsNotice(kCorrectionsNotice) {}

void CAccisaDocumentiTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    if (!document) return;
    auto* excise =
        dynamic_cast<CDPurchaseAccisa*>(document->GetClientDoc(RUNTIME_CLASS(CDPurchaseAccisa)));
    auto* lines = dynamic_cast<DBTAccisaDocumenti*>(
        document->GetDBTObject(RUNTIME_CLASS(DBTAccisaDocumenti)));
    auto* payment = dynamic_cast<DBTVersamentoAccisa*>(
        document->GetDBTObject(RUNTIME_CLASS(DBTVersamentoAccisa)));
    const char* method = "CAccisaDocumentiTabDlg::BuildDataControlLinks";
    // These checks report a missing part but don't leave the method, so the links that don't
    // depend on it are still made.
    TbReleaseAssert(lines != nullptr, "m_pDBTAccisaDocumenti", method, "UIPurchaseAccisa",
                    __LINE__);
    TbReleaseAssert(payment != nullptr, "m_pDBTVersamentoAccisa", method, "UIPurchaseAccisa",
                    __LINE__);

    if (lines)
        AddLink(IDC_ACCISA_GRID, lines, RUNTIME_CLASS(CAccisaDocumentiBodyEdit), nullptr,
                "AccisaDocumenti", "");
    // The notice has no record behind it, so it is linked whether or not the lines and the payment
    // are there.
    AddLink(IDC_ACCISA_CORRECTIONS_NOTICE, "AccisaCorrezioni", nullptr, &m_CorrectionsNotice,
            RUNTIME_CLASS(CStrStatic));
    cratestables::TVersamentoAccisa* rec = payment ? payment->GetVersamento() : nullptr;
    // Everything below binds to fields of this record, so without it the lookups are not needed
    // either.
    if (!rec) return;
    // Shortens the payment links by deriving each name from the column. The lookup is optional,
    // and the last argument is 0xFFFF unless the caller gives another value, as the two combos do
    // with 0.
    const auto field = [this, rec](UINT id, DataObj& column, const CRuntimeClass* controlClass,
                                   HotKeyLinkObj* lookup = nullptr, UINT last = 0xFFFF) {
        AddLink(id, PaymentLinkName(*rec, column), rec, &column, controlClass, lookup, last);
    };
    field(IDC_ACCISA_PAY_DATE, rec->DocDate, RUNTIME_CLASS(CDateEdit));
    field(IDC_ACCISA_PAY_TERM, rec->PaymentTerm, RUNTIME_CLASS(CStrEdit));
    field(IDC_ACCISA_PAY_AMOUNT, rec->Amount, RUNTIME_CLASS(CMoneyEdit));
    // Without the excise client document both lookups are null; the combos are still linked, but
    // their descriptions are left out.
    cratestables::HKLDocumentiVerbali* verbal = excise ? excise->GetHKLVerbalDoc() : nullptr;
    cratestables::HKLDocumentiVerbali* discharge = excise ? excise->GetHKLDischargeDoc() : nullptr;
    field(IDC_ACCISA_VERBAL_DOC, rec->VerbalDoc, RUNTIME_CLASS(CStrCombo), verbal, 0);
    // The description comes from the lookup's own record, not from the payment, so it can be
    // linked only when the lookup exists.
    if (verbal)
        AddLink(IDC_ACCISA_VERBAL_DESCRI, "TipoDo", nullptr, &verbal->GetRecord()->Description,
                RUNTIME_CLASS(CStrStatic));
    field(IDC_ACCISA_DISCHARGE_DOC, rec->DischargeDoc, RUNTIME_CLASS(CStrCombo), discharge, 0);
    if (discharge)
        AddLink(IDC_ACCISA_DISCHARGE_DESCRI, "DischargeDoc", nullptr,
                &discharge->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    field(IDC_ACCISA_DISCHARGE_NO, rec->DischargeNo, RUNTIME_CLASS(CStrEdit));
}

}  // namespace cratespurchaseshooks
