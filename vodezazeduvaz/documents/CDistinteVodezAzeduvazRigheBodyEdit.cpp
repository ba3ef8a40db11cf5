/*
 * Builds the columns of the grid that edits a bill's lines. Customize takes the line record from
 * the rows' data manager and the lookup of the empty from the document, then ties each column to
 * the address of a field in that record. The lambda holds what the columns have in common, and the
 * two unit values also receive a named number format.
 */
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazRigheBodyEdit.h"

#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CDistinteVodezAzeduvazRigheBodyEdit, CBodyEdit)

void CDistinteVodezAzeduvazRigheBodyEdit::Customize() {
    auto* lines = dynamic_cast<DBTDistinteVodezAzeduvazRighe*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? form->GetDocumentAs<DDistinteVodezAzeduvaz>() : nullptr;
    cratestables::TDistinteVodezAzeduvazRighe* line =
        lines ? lines->GetDistinteVuotiAcqRighe() : nullptr;
    // Without both the line record and the document no column is added, as every column needs a
    // field to bind to and the first one a lookup.
    if (!line || !document) return;
    // The name is passed on as it is, while the title goes through the string table of the bill's
    // window.
    const auto column = [this](const char* name, const char* title, UINT id, DataObj& obj,
                               const CRuntimeClass* control, HotKeyLinkObj* lookup = nullptr) {
        return AddColumn(name, SourceStrings::Load("UIDistinteVodezAzeduvaz", title), 0, id, &obj,
                         control, lookup);
    };
    column("Vuoto", "Vuoto", IDC_RIGA_EMPTY, line->Empty, RUNTIME_CLASS(CStrEdit),
           document->GetLineEmptyLookup());
    column("Quantity", "Quantità", IDC_RIGA_QTY, line->Qty, RUNTIME_CLASS(CQuantityEdit));
    // A braced list is evaluated from left to right, so the market list value is added before the
    // deposit value. AddColumn may give null, and such a column gets no format.
    for (ColumnInfo* value :
         {column("ValoreMercuriale", "Val.Mercuriale", IDC_RIGA_MARKET_LIST_VALUE,
                 line->MarketListValue, RUNTIME_CLASS(CMoneyEdit)),
          column("Val.Cauzionale", "Val.Cauzionale", IDC_RIGA_DEPOSIT_VALUE, line->DepositValue,
                 RUNTIME_CLASS(CMoneyEdit))})
        if (value)
            hubparts::AttachNamedFormat(value->GetParsedCtrl(), hubparts::szCalicoreDepositFmt);
    // The two amounts keep the format of their control, unlike the unit values above.
    column("ImpMercu", "Imp.Mercuriale", IDC_RIGA_MARKET_LIST_AMOUNT, line->MarketListTaxAmount,
           RUNTIME_CLASS(CMoneyEdit));
    column("ImpCauzi", "Imp.Cauzionale", IDC_RIGA_DEPOSIT_AMOUNT, line->DepositTaxAmount,
           RUNTIME_CLASS(CMoneyEdit));
    column("APerdere", "a Perdere", IDC_RIGA_ONE_WAY, line->IsOneWay, RUNTIME_CLASS(CBoolButton));
    column("Cauzionato", "Cauzionato", IDC_RIGA_IS_DEPOSIT, line->IsDeposit,
           RUNTIME_CLASS(CBoolButton));
}

}  // namespace cratesforms
