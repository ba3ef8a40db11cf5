/*
 * Puts the plan's discounts on a host document's screen: columns on its line grid, and check boxes
 * and totals on a tab. Both public functions bind controls straight to fields of the record they
 * are given, so that record has to outlive the grid or tab. They keep no state of their own, and a
 * control the host does not return is passed over while the others are still added. Titles and
 * tooltips go through the same string lookup, under one shared key.
 */
#include "dezudareduvurodo/components/PlanDiscountControls.h"

#include <string>

#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/ParsedControls.h"

namespace tradeparts {

namespace {

constexpr const char* kTitles = "PlanDiscountControls";

// Takes a null control, so callers can hand over the result of AddLink or GetParsedCtrl untested.
// A negative index means the format is not in the table, and the control then keeps the format it
// came with.
void AttachCalicoreFormat(CParsedCtrl* control) {
    const int format = AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDoubleFmt);
    if (control && format >= 0) control->AttachFormatter(format);
}

}  // namespace

void AddPlanDiscountColumns(CBodyEdit& grid, tradetables::TPianoLineAddOn& plan,
                            const PlanDiscountColumnIds& ids, const CRuntimeClass* amountControl,
                            bool formatted) {
    // The title and the tooltip are also the keys of the lookup: a changed literal here looks up
    // another entry.
    const struct {
        const char* name;
        const char* title;
        UINT id;
        DataObj* column;
        const char* toolTip;
    } strings[] = {
        {"InvoiceDiscount", "Sconto in Fattura", ids.invoice, &plan.InvoiceDiscount,
         "Doppio Click per modificare Scontistica in Fattura"},
        {"AdminDiscount", "Sconto Amministrativo", ids.admin, &plan.AdminDiscount,
         "Doppio Click per modificare Scontistica Amministrativa"},
        {"CommercialDiscount", "Sconto Commerciale", ids.commercial, &plan.CommercialDiscount,
         "Doppio Click per modificare Scontistica Commerciale"},
    };
    for (const auto& s : strings) {
        ColumnInfo* column = grid.AddColumn(s.name, SourceStrings::Load(kTitles, s.title), 0, s.id,
                                            s.column, RUNTIME_CLASS(CStrStatic));
        if (!column) continue;
        column->SetCtrlSize(32, 2, 0);
        column->SetToolTip(SourceStrings::Load(kTitles, s.toolTip));
    }
    // Kept apart from the strings because the amounts take the caller's control class and an
    // optional format, and have no tooltip.
    const struct {
        const char* name;
        const char* title;
        UINT id;
        DataObj* column;
    } amounts[] = {
        {"InvoiceDiscountAmount", "Importo Sconto in Fattura", ids.invoiceAmount,
         &plan.InvoiceDiscountAmount},
        {"AdminDiscountAmount", "Importo Sconto Amministrativo", ids.adminAmount,
         &plan.AdminDiscountAmount},
        {"CommDiscountAmount", "Importo Sconto Commerciale", ids.commAmount,
         &plan.CommDiscountAmount},
    };
    for (const auto& a : amounts) {
        ColumnInfo* column = grid.AddColumn(a.name, SourceStrings::Load(kTitles, a.title), 0, a.id,
                                            a.column, amountControl);
        if (!column) continue;
        column->SetStatus(1);
        if (formatted) AttachCalicoreFormat(column->GetParsedCtrl());
    }
}

void LinkAdminDiscounts(CParsedForm& tab, tradetables::TAdminDiscountTotals& row,
                        const AdminDiscountIds& ids, const CRuntimeClass* moneyStatic) {
    // Link names carry the table's name in front: for a table T the first link is "T_IsInvoice".
    const std::string table = row.GetTableName() + "_";
    if (CParsedCtrl* box = tab.AddLink(ids.isInvoice, table + "IsInvoice", &row, &row.IsInvoice,
                                       RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(SourceStrings::Load(kTitles, "Fattura da emettere"));
    if (CParsedCtrl* box = tab.AddLink(ids.isCreditNote, table + "IsCreditNote", &row,
                                       &row.IsCreditNote, RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(SourceStrings::Load(kTitles, "Nota di credito da ricevere"));
    // Both totals are worked out from the lines and written into this row by the hook, so the
    // controls here only need the row's field and a format.
    AttachCalicoreFormat(tab.AddLink(ids.creditNoteDiscount, table + "CreditNoteDiscount", &row,
                                     &row.CreditNoteDiscount, moneyStatic));
    AttachCalicoreFormat(tab.AddLink(ids.secondInvoiceDiscount, table + "SecondInvoiceDiscount",
                                     &row, &row.SecondInvoiceDiscount, moneyStatic));
}

}  // namespace tradeparts
