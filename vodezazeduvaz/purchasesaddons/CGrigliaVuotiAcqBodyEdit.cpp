/*
 * Lays out the columns of the empties grid over one buffered record and decides which rows may be
 * deleted and how cells are coloured. Customize binds each column to a field of the record that
 * GetGrigliaVuotiAcqDetail finds, and borrows the container lookup from the client document
 * CDGrigliaVuotiAcq. Deletion and colouring then work on single rows and turn on the row's
 * IsAutomatic flag, colouring also on IsOneWay. A record of another type gets no columns, no
 * deletion and no colours.
 */
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqBodyEdit.h"

#include <string>

#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;

IMPLEMENT_DYNCREATE(CGrigliaVuotiAcqBodyEdit, CBodyEdit)

namespace {
constexpr const char* kGridSource = "UIGrigliaVuotiAcq";
// The host's grid shows these columns in its own way (status 3).
constexpr int kHostColumnStatus = 3;
}  // namespace

CGrigliaVuotiAcqBodyEdit::CGrigliaVuotiAcqBodyEdit() : CBodyEdit("GrigliaVuotiAcq") {}

// Gives the row buffer's own record, whose fields the columns are bound to, not the row under the
// cursor, which CanDoDeleteRow takes from GetCurrentRow. Null when the grid is not over a
// DBTSlaveBuffered or its record is of another type.
TGrigliaVuotiAcqDetail* CGrigliaVuotiAcqBodyEdit::GetGrigliaVuotiAcqDetail() const {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    return rows ? dynamic_cast<TGrigliaVuotiAcqDetail*>(rows->GetRecord()) : nullptr;
}

void CGrigliaVuotiAcqBodyEdit::Customize() {
    TGrigliaVuotiAcqDetail* pRec = GetGrigliaVuotiAcqDetail();
    // The columns are bound to the addresses of this record's fields, so without it none can be
    // added.
    if (!TbReleaseAssert(pRec != nullptr, "pRec", "CGrigliaVuotiAcqBodyEdit::Customize",
                         kGridSource, __LINE__))
        return;
    // The chain of form, document and client document serves only the container lookup: a break
    // anywhere in it leaves `grid` null, and the columns are still built, with no lookup on
    // "Vuoto".
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<CAbstractFormDoc*>(form->GetUiDocument()) : nullptr;
    auto* grid = document ? dynamic_cast<CDGrigliaVuotiAcq*>(
                                document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)))
                          : nullptr;
    // The first text names the column as it stands, the second is the title and goes through
    // SourceStrings. The ColumnInfo comes back so that a call can go on to set the status, size or
    // format.
    const auto add = [this](const char* name, const char* title, UINT id, DataObj& column,
                            const CRuntimeClass* controlClass, HotKeyLinkObj* lookup = nullptr) {
        return AddColumn(name, SourceStrings::Load(kGridSource, title), 0, id, &column,
                         controlClass, lookup, 65535);
    };
    add("Riga", "Riga", IDC_ACQ_LINE, pRec->Line, RUNTIME_CLASS(CIntStatic))
        ->SetStatus(kHostColumnStatus);
    add("Vuoto", "Vuoto", IDC_ACQ_EMPTY, pRec->Empty, RUNTIME_CLASS(CStrEdit),
        grid ? grid->GetHKLVodezAzeduvaz() : nullptr);
    add("Descrizione", "Descrizione", IDC_ACQ_DESCRIPTION, pRec->Description,
        RUNTIME_CLASS(CStrStatic))
        ->SetCtrlSize(32, 2, 0);
    // Delivered, returned and total quantities are static controls; typing goes only into the
    // manual pair and the return date, so the two kinds of quantity stay in separate fields.
    add("Consegnato", "Consegnato", IDC_ACQ_DELIVERED, pRec->DeliveredQty,
        RUNTIME_CLASS(CQuantityStatic));
    add("Reso", "Reso", IDC_ACQ_RETURNED, pRec->ReturnedQty, RUNTIME_CLASS(CQuantityStatic));
    add("ManualDeliveredQty", "Consegnato Manuale", IDC_ACQ_MANUAL_DELIVERED,
        pRec->ManualDeliveredQty, RUNTIME_CLASS(CQuantityEdit));
    add("ManualReturnedQty", "Reso Manuale", IDC_ACQ_MANUAL_RETURNED, pRec->ManualReturnedQty,
        RUNTIME_CLASS(CQuantityEdit));
    add("ManualReturneDate", "Data Reso Manuale", IDC_ACQ_RETURN_DATE, pRec->ReturnDate,
        RUNTIME_CLASS(CDateEdit));
    add("TotalDeliveredQty", "Totale Consegnato", IDC_ACQ_TOTAL_DELIVERED, pRec->TotalDeliveredQty,
        RUNTIME_CLASS(CQuantityStatic));
    add("TotalReturnedQty", "Totale Reso", IDC_ACQ_TOTAL_RETURNED, pRec->TotalReturnedQty,
        RUNTIME_CLASS(CQuantityStatic));
    // Not registered (a negative index): the columns keep the money format.
    const int depositFormat =
        AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDepositFmt);
    // Zero is a valid index, so the test is for negative ones only: 0 attaches a formatter, -1
    // leaves the column alone. The column is returned in both cases, because "Val.Mercuriale" sets
    // its status on the result.
    const auto withDepositFormat = [depositFormat](ColumnInfo* column) {
        if (depositFormat >= 0) column->GetParsedCtrl()->AttachFormatter(depositFormat);
        return column;
    };
    // Only the two editable values, "Val.Cauzionale" and "Val.Mercuriale", take the deposit
    // format; the static "Imp." amounts beside them do not.
    withDepositFormat(add("Val.Cauzionale", "Val.Cauzionale", IDC_ACQ_DEPOSIT_VALUE,
                          pRec->DepositValue, RUNTIME_CLASS(CMoneyEdit)));
    add("Imp.Cauzionale", "Imp.Cauzionale", IDC_ACQ_DEPOSIT_AMOUNT, pRec->DepositTaxAmount,
        RUNTIME_CLASS(CMoneyStatic));
    withDepositFormat(add("Val.Mercuriale", "Val.Mercuriale", IDC_ACQ_MARKET_VALUE,
                          pRec->MarketListValue, RUNTIME_CLASS(CMoneyEdit)))
        ->SetStatus(kHostColumnStatus);
    add("Imp.Mercuriale", "Imp.Mercuriale", IDC_ACQ_MARKET_AMOUNT, pRec->MarketListTaxAmount,
        RUNTIME_CLASS(CMoneyStatic))
        ->SetStatus(kHostColumnStatus);
    add("Cauzionato", "Cauzionato", IDC_ACQ_IS_DEPOSIT, pRec->IsDeposit,
        RUNTIME_CLASS(CBoolButton));
    add("a Perdere", "a Perdere", IDC_ACQ_IS_ONE_WAY, pRec->IsOneWay, RUNTIME_CLASS(CBoolButton));
    add("Note", "Note", IDC_ACQ_NOTES, pRec->Notes, RUNTIME_CLASS(CStrEdit));
}

// What the grid itself forbids stays forbidden; rows built from the document lines change
// through the lines.
bool CGrigliaVuotiAcqBodyEdit::CanDoDeleteRow() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    auto* row = rows ? dynamic_cast<TGrigliaVuotiAcqDetail*>(rows->GetCurrentRow()) : nullptr;
    // With no current row, or one of another type, there is no flag to judge by, and the deletion
    // is refused without a message.
    if (!row) return false;
    // Asked before the flag, so that the message below appears only when the automatic row is the
    // one reason for the refusal.
    if (!CBodyEdit::CanDoDeleteRow()) return false;
    if (!row->IsAutomatic) return true;
    AfxTBMessageBox(SourceStrings::Load(kGridSource,
                                        "Impossibile cancellare le righe generate in "
                                        "automatico!\nIntervenire sulle righe del documento"),
                    MB_ICONSTOP);
    return false;
}

bool CGrigliaVuotiAcqBodyEdit::OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                                                COLORREF& background) {
    // The colours are left to EmptiesRowColours, whose answer is returned. Its third argument is
    // true just for the two manual quantity columns: IDC_ACQ_MANUAL_DELIVERED passes true, while
    // IDC_ACQ_RETURN_DATE, though typed by hand too, passes false.
    const auto* row = dynamic_cast<const TGrigliaVuotiAcqDetail*>(record);
    return row && hubparts::EmptiesRowColours(
                      row->IsOneWay, row->IsAutomatic,
                      columnId == IDC_ACQ_MANUAL_DELIVERED || columnId == IDC_ACQ_MANUAL_RETURNED,
                      text, background);
}

}  // namespace cratespurchaseshooks
