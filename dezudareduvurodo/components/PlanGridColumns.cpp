/*
 * Adds the columns of a plan tab's grid, binding each to a field of the prototype record held by
 * the grid's block. The block must therefore be in the grid before these functions run; without it
 * they add nothing. Type and value come from one shared function, the description is put before
 * them, and the full plan grid appends validity and the disabled flag. The order of the calls is
 * the order in which the columns are added.
 */
#include "dezudareduvurodo/components/PlanGridColumns.h"

#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradeparts {

using tradetables::TDiscountLines;

namespace {

// The column style the host gives an enumeration combo in these grids.
constexpr int kComboStyle = 3;

// The prototype line the grid's block binds its columns to.
TDiscountLines* PlanPrototypeOf(CBodyEdit& grid) {
    // Either cast gives null, for a grid without such a block or a block of other records, and
    // callers then leave the grid as it is.
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(grid.GetRows());
    return rows ? dynamic_cast<TDiscountLines*>(rows->GetRecord()) : nullptr;
}

// Description, type and value, the values shown as the double format shows them.
void AddValueColumns(CBodyEdit& grid, TDiscountLines& line, UINT description, UINT discountType,
                     UINT discountValue, const std::string& titles) {
    if (ColumnInfo* text =
            grid.AddColumn("Descrizione", SourceStrings::Load(titles, "Descrizione"), 0,
                           description, &line.Description, RUNTIME_CLASS(CStrEdit)))
        text->SetCtrlSize(32, 2, 0);
    // This looks the prototype up again from the same grid, so the columns bind to the same record
    // as the description.
    AddDiscountColumns(grid, discountType, discountValue, titles);
}

}  // namespace

void AddDiscountColumns(CBodyEdit& grid, UINT discountType, UINT discountValue,
                        const std::string& titles) {
    TDiscountLines* line = PlanPrototypeOf(grid);
    if (!line) return;
    grid.AddColumn("DiscountType", SourceStrings::Load(titles, "Tipo Sconto"), kComboStyle,
                   discountType, &line->DiscountType, RUNTIME_CLASS(CEnumCombo));
    ColumnInfo* value =
        grid.AddColumn("DiscountValue", SourceStrings::Load(titles, "Valore"), 0, discountValue,
                       &line->DiscountValue, RUNTIME_CLASS(CDoubleEdit));
    // A negative index means the format was not found; the value column then keeps its control's
    // own format.
    const int format = AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDoubleFmt);
    if (value && value->GetParsedCtrl() && format >= 0)
        value->GetParsedCtrl()->AttachFormatter(format);
}

void AddPlanLineColumns(CBodyEdit& grid, const PlanColumnIds& ids, const std::string& titles) {
    TDiscountLines* line = PlanPrototypeOf(grid);
    if (!line) return;
    // The descriptive columns go first, so the dates and the flag below follow the value.
    AddValueColumns(grid, *line, ids.description, ids.discountType, ids.discountValue, titles);
    grid.AddColumn("Startingdate", SourceStrings::Load(titles, "Inizio validità"), 0,
                   ids.startingDate, &line->Startingdate, RUNTIME_CLASS(CDateEdit));
    grid.AddColumn("Endingdate", SourceStrings::Load(titles, "Fine validità"), 0, ids.endingDate,
                   &line->Endingdate, RUNTIME_CLASS(CDateEdit));
    grid.AddColumn("IsDisabled", SourceStrings::Load(titles, "Disattivo"), 0, ids.isDisabled,
                   &line->IsDisabled, RUNTIME_CLASS(CBoolButton));
}

void AddPreviousLineColumns(CBodyEdit& grid, UINT description, UINT discountType,
                            UINT discountValue, const std::string& titles) {
    // A previous year's lines get neither validity dates nor the disabled flag.
    if (TDiscountLines* line = PlanPrototypeOf(grid))
        AddValueColumns(grid, *line, description, discountType, discountValue, titles);
}

}  // namespace tradeparts
