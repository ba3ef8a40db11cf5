/*
 * Defines the columns of the grid that edits the lines of a DDistinteVuoti document. The line
 * fields come from the prototype of the grid's rows, and the lookup for the container comes from
 * the document, reached through the parent form. Customize needs both and adds no columns if
 * either is missing.
 */
#include "qvserver/documents/CDistinteVuotiRigheBodyEdit.h"

#include "qvserver/documents/DDistinteVuoti.h"
#include "qvserver/documents/DepositFormat.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDistinteVuotiRigheBodyEdit, CBodyEdit)

void CDistinteVuotiRigheBodyEdit::Customize() {
    // The cast gives null when the grid is attached to rows of another type.
    auto* righe = dynamic_cast<DBTDistinteVuotiRighe*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DDistinteVuoti*>(form->GetUiDocument()) : nullptr;
    // Columns are bound to the fields of the prototype line, which stands for whichever line the
    // grid shows.
    hubtables::TDistinteVuotiDetail* riga = righe ? righe->GetPrototype() : nullptr;
    if (!riga || !document) return;
    // Every column but the container's is titled by its name.
    const auto column = [this](const char* name, UINT id, DataObj& obj,
                               const CRuntimeClass* control) {
        // The same text is the column's name and, through _TB, its title, so changing a title here
        // also renames the column.
        return AddColumn(name, _TB(name), 0, id, &obj, control);
    };
    // Added without the helper because its title differs from its name and it takes a lookup.
    AddColumn("Empty", _TB("Vuoto"), 0, IDC_RIGA_EMPTY, &riga->Empty, RUNTIME_CLASS(CStrEdit),
              document->GetHKLVuotiRighe());
    column("Quantità", IDC_RIGA_QTY, riga->Qty, RUNTIME_CLASS(CQuantityEdit));
    ColumnInfo* mercuriale = column("Val.Mercuriale", IDC_RIGA_MARKET_LIST_VALUE,
                                    riga->MarketListValue, RUNTIME_CLASS(CMoneyEdit));
    ColumnInfo* cauzionale = column("Val.Cauzionale", IDC_RIGA_DEPOSIT_VALUE, riga->DepositValue,
                                    RUNTIME_CLASS(CMoneyEdit));
    // Only the two unit values get the deposit format, not the two amounts below. A column that
    // was not created is skipped.
    for (ColumnInfo* info : {mercuriale, cauzionale})
        if (info) AttachDepositFormat(info->GetParsedCtrl());
    column("Imp.Mercuriale", IDC_RIGA_MARKET_LIST_AMOUNT, riga->MarketListTaxAmount,
           RUNTIME_CLASS(CMoneyEdit));
    column("Imp.Cauzionale", IDC_RIGA_DEPOSIT_AMOUNT, riga->DepositTaxAmount,
           RUNTIME_CLASS(CMoneyEdit));
    column("a Perdere", IDC_RIGA_ONE_WAY, riga->IsOneWay, RUNTIME_CLASS(CBoolButton));
    column("Cauzionato", IDC_RIGA_IS_DEPOSIT, riga->IsDeposit, RUNTIME_CLASS(CBoolButton));
}

}  // namespace hubforms
