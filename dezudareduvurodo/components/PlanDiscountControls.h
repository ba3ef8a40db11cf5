#pragma once
// The plan's controls on a host document, the same on the three kinds of documents but for
// their ids: the six columns of a line's discounts on the host's line grid, and the links of
// the administrative-discount tab.
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

class CBodyEdit;
class CParsedForm;
struct CRuntimeClass;

namespace tradetables {
class TAdminDiscountTotals;
class TPianoLineAddOn;
}  // namespace tradetables

namespace tradeparts {

struct PlanDiscountColumnIds {
    UINT invoice, admin, commercial;
    UINT invoiceAmount, adminAmount, commAmount;
};

// The three strings (double-clicked to edit them) and their amounts, after the host's columns;
// `amountControl` shows the amounts, with the "CalicoreDoubleFmt" format when `formatted`.
TB_EXPORT void AddPlanDiscountColumns(CBodyEdit& grid, tradetables::TPianoLineAddOn& plan,
                                      const PlanDiscountColumnIds& ids,
                                      const CRuntimeClass* amountControl, bool formatted);

// The pop-up of one string: its rows grid's type and value columns, its "Aggiorna Sconto"
// button and its title.
struct PopupIds {
    UINT type, value, updateDiscount, title;
};

struct AdminDiscountIds {
    UINT isInvoice, isCreditNote, creditNoteDiscount, secondInvoiceDiscount;
};

// The settlement boxes and the two totals, formatted, of the document's administrative row.
TB_EXPORT void LinkAdminDiscounts(CParsedForm& tab, tradetables::TAdminDiscountTotals& row,
                                  const AdminDiscountIds& ids, const CRuntimeClass* moneyStatic);

}  // namespace tradeparts
