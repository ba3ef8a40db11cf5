// The colours of the lot initialisation's grid: the stock column grey, a row short of stock
// red in every column.
#include <gtest/gtest.h>

#include "dezudareduvurodo/batchdocuments/CInitLotsBodyEdit.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "dezudareduvurodo/dbl/TInitLotsRighe.h"

namespace {

// Feeds one row, restocked for each case, to the grid's colour callback and compares its return
// value and the two colours with a table. Negative stock is red in the quantity column too, while
// -1e-9 leaves the item column uncoloured, so a rounding residue does not count as short.
TEST(InitLotsColoursTest, StockIsGreyAndAShortRowRed) {
    tradebatches::CInitLotsBodyEdit grid;
    tradetables::TInitLotsRighe row;
    const struct {
        double stock;
        UINT column;
        bool coloured;
        COLORREF background;
    } cases[] = {
        {5.0, tradebatches::IDC_IL_COL_QTY, true, RGB(200, 200, 200)},
        {5.0, tradebatches::IDC_IL_COL_ITEM, false, 0},
        {0.0, tradebatches::IDC_IL_COL_QTY, true, RGB(200, 200, 200)},
        {-1e-9, tradebatches::IDC_IL_COL_ITEM, false, 0},
        {-3.0, tradebatches::IDC_IL_COL_ITEM, true, RGB(255, 0, 0)},
        {-3.0, tradebatches::IDC_IL_COL_QTY, true, RGB(255, 0, 0)},
    };
    for (const auto& c : cases) {
        row.l_Giacenza = c.stock;
        // Both start at 1, a value no case expects, so the checks below hold only if the call
        // wrote them.
        COLORREF text = 1;
        COLORREF background = 1;
        EXPECT_EQ(grid.OnGetCustomColor(&row, c.column, text, background), c.coloured)
            << c.stock << " " << c.column;
        if (!c.coloured) continue;
        EXPECT_EQ(text, 0u);
        EXPECT_EQ(background, c.background) << c.stock << " " << c.column;
    }
}

}  // namespace
