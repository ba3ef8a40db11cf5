/*
 * Lays out the columns of the empties grid and decides which rows may be deleted and how cells are
 * coloured. Customize binds every column to a field of the rows' prototype record and goes through
 * the parent form to the client document, which supplies the container lookup. Afterwards the
 * delete check works on the current row and the colour hook on the record it is handed, both
 * reading the flag that tells generated rows from manual ones.
 */
#include "qvserver/components/CDGrigliaVuotiBodyEdit.h"

#include <string>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CDGrigliaVuotiBodyEdit, CBodyEdit)

namespace {
constexpr const char* kSource = "UIGrigliaVuoti";

// These ids interleave with those of CDGrigliaVuoti.h: 41188 to 41191, for example, are taken
// there, so a new id must be checked against both lists.
constexpr UINT IDC_VUOTI_LINE = 41186;
constexpr UINT IDC_VUOTI_DELIVERED = 41187;
constexpr UINT IDC_VUOTI_RETURNED = 41192;
constexpr UINT IDC_VUOTI_RETURN_DATE = 41193;
constexpr UINT IDC_VUOTI_DESCRIPTION = 41204;
constexpr UINT IDC_VUOTI_NOTES = 41217;
constexpr UINT IDC_VUOTI_TOTAL_DELIVERED = 41221;
constexpr UINT IDC_VUOTI_TOTAL_RETURNED = 41222;
constexpr UINT IDC_VUOTI_INVOICED = 41223;

// The host's grid shows these columns in its own way (status 3).
constexpr int kStatusVuoti = 3;

// The Italian text is itself what the lookup receives, so rewording a title in Customize also
// changes what is looked up.
std::string Title(const char* text) {
    return SourceStrings::Load(kSource, text);
}

// The line number passed on is the one inside this helper, the same for every caller; the
// condition text tells failures apart.
bool Check(bool ok, const char* condition) {
    return TbReleaseAssert(ok, condition, "CDGrigliaVuotiBodyEdit::Customize", kSource, __LINE__);
}
}  // namespace

CDGrigliaVuotiBodyEdit::CDGrigliaVuotiBodyEdit() : CBodyEdit("Griglia Vuoti") {}

void CDGrigliaVuotiBodyEdit::Customize() {
    // A null or a different type at any step of these chains ends as a null pointer, so the single
    // test below covers them all.
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    auto* pRec = rows ? dynamic_cast<hubtables::TGrigliaVuotiDetail*>(rows->GetRecord()) : nullptr;
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<CAbstractFormDoc*>(form->GetUiDocument()) : nullptr;
    // The class asked for is abstract, so the object found is always a derived grid, seen here
    // through its base.
    auto* pClientDoc =
        document
            ? dynamic_cast<CDGrigliaVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)))
            : nullptr;
    // Leaving here adds no column at all. With the record missing, the second condition is not
    // evaluated, so just the first is reported.
    if (!Check(pRec != nullptr, "pRec") || !Check(pClientDoc != nullptr, "pClientDoc")) return;

    // The column's address is handed on, so the argument must be a field of the prototype record
    // and not a local value. The column is returned so that a status, size or format can be
    // chained.
    const auto add = [this](const char* name, const char* title, UINT id, DataObj& column,
                            const CRuntimeClass* controlClass, HotKeyLinkObj* lookup = nullptr) {
        return AddColumn(name, Title(title), 0, id, &column, controlClass, lookup, 0xFFFF);
    };
    add("Riga", "Riga", IDC_VUOTI_LINE, pRec->Line, RUNTIME_CLASS(CIntStatic))
        ->SetStatus(kStatusVuoti);
    add("Vuoto", "Vuoto", IDC_VUOTI_EMPTY, pRec->Empty, RUNTIME_CLASS(CStrEdit),
        pClientDoc->GetHKLVuoti());
    add("Descrizione", "Descrizione", IDC_VUOTI_DESCRIPTION, pRec->Description,
        RUNTIME_CLASS(CStrStatic))
        ->SetCtrlSize(32, 2, 0);
    add("Consegnato", "Consegnato", IDC_VUOTI_DELIVERED, pRec->DeliveredQty,
        RUNTIME_CLASS(CQuantityStatic));
    add("Reso", "Reso", IDC_VUOTI_RETURNED, pRec->ReturnedQty, RUNTIME_CLASS(CQuantityStatic));
    // The user types in this column and the next; the plain quantities before them and the totals
    // after them use static controls.
    add("ManualDeliveredQty", "Consegnato Manuale", IDC_VUOTI_MANUAL_DELIVERED,
        pRec->ManualDeliveredQty, RUNTIME_CLASS(CQuantityEdit));
    add("ManualReturnedQty", "Reso Manuale", IDC_VUOTI_MANUAL_RETURNED, pRec->ManualReturnedQty,
        RUNTIME_CLASS(CQuantityEdit));
    add("ManualReturneDate", "Data Reso Manuale", IDC_VUOTI_RETURN_DATE, pRec->ReturnDate,
        RUNTIME_CLASS(CDateEdit));
    add("TotalDeliveredQty", "Totale Consegnato", IDC_VUOTI_TOTAL_DELIVERED,
        pRec->TotalDeliveredQty, RUNTIME_CLASS(CQuantityStatic));
    add("TotalReturnedQty", "Totale Reso", IDC_VUOTI_TOTAL_RETURNED, pRec->TotalReturnedQty,
        RUNTIME_CLASS(CQuantityStatic));

    // Not registered (a negative index): the columns keep the money format.
    const int depositFormat = AfxGetFormatStyleTable()->GetFormatIdx(szCalicoreDepositFmt);
    // An index of 0 is valid and gets attached, while -1 leaves the control as it is. Returning
    // the column lets SetStatus follow.
    const auto withDepositFormat = [depositFormat](ColumnInfo* column) {
        if (depositFormat >= 0) column->GetParsedCtrl()->AttachFormatter(depositFormat);
        return column;
    };
    withDepositFormat(add("Val.Cauzionale", "Val.Cauzionale", IDC_VUOTI_DEPOSIT_VALUE,
                          pRec->DepositValue, RUNTIME_CLASS(CMoneyEdit)));
    add("Imp.Cauzionale", "Imp.Cauzionale", IDC_VUOTI_DEPOSIT_AMOUNT, pRec->DepositTaxAmount,
        RUNTIME_CLASS(CMoneyStatic));
    // The market-list value shares the deposit value's format; the two amount columns do not take
    // it.
    withDepositFormat(add("Val.Mercuriale", "Val.Mercuriale", IDC_VUOTI_MARKET_VALUE,
                          pRec->MarketListValue, RUNTIME_CLASS(CMoneyEdit)))
        ->SetStatus(kStatusVuoti);
    add("Imp.Mercuriale", "Imp.Mercuriale", IDC_VUOTI_MARKET_AMOUNT, pRec->MarketListTaxAmount,
        RUNTIME_CLASS(CMoneyStatic))
        ->SetStatus(kStatusVuoti);
    add("Cauzionato", "Cauzionato", IDC_VUOTI_IS_DEPOSIT, pRec->IsDeposit,
        RUNTIME_CLASS(CBoolButton));
    add("a Perdere", "a Perdere", IDC_VUOTI_IS_ONE_WAY, pRec->IsOneWay, RUNTIME_CLASS(CBoolButton));
    add("Note", "Note", IDC_VUOTI_NOTES, pRec->Notes, RUNTIME_CLASS(CStrEdit));
    add("Fatturata", "Fatturata", IDC_VUOTI_INVOICED, pRec->Invoiced, RUNTIME_CLASS(CBoolButton))
        ->SetStatus(kStatusVuoti);
}

bool CDGrigliaVuotiBodyEdit::CanDoDeleteRow() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    auto* row =
        rows ? dynamic_cast<hubtables::TGrigliaVuotiDetail*>(rows->GetCurrentRow()) : nullptr;
    // No current row, or a record of another type, refuses the delete without a message.
    if (!row) return false;
    // What the grid itself forbids stays forbidden.
    if (!CBodyEdit::CanDoDeleteRow()) return false;
    // Tested last, so the message appears only when the grid itself would have allowed the delete.
    if (row->IsAutomatic) {
        AfxTBMessageBox(SourceStrings::Load(kSource,
                                            "Impossibile cancellare le righe generate in "
                                            "automatico!\nIntervenire sulle righe del documento"),
                        MB_ICONSTOP);
        return false;
    }
    return true;
}

// A record of another type gives false with both colours untouched. Otherwise the row's flags and
// whether the cell is one of the two manual quantities go to EmptiesRowColours, whose answer is
// returned: id 41219 passes true, 41187 false.
bool CDGrigliaVuotiBodyEdit::OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                                              COLORREF& background) {
    const auto* row = dynamic_cast<const hubtables::TGrigliaVuotiDetail*>(record);
    return row && EmptiesRowColours(row->IsOneWay, row->IsAutomatic,
                                    columnId == IDC_VUOTI_MANUAL_DELIVERED ||
                                        columnId == IDC_VUOTI_MANUAL_RETURNED,
                                    text, background);
}

}  // namespace hubparts
