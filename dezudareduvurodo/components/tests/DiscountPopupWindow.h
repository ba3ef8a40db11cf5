#pragma once
// What every plan hook library's discount pop-up shares: its one window template, in the
// auxiliary-data window, registered by the library for its kind of document, and the pop-up
// opened by a double-click on a line's string column found in that window with the column's
// hint naming the double-click.
#include <gtest/gtest.h>

#include <string>

#include "tbgenlib/AuxDataFrame.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CDocTemplate.h"

namespace tradepopuptest {

inline void ExpectPopupTemplate(const CRuntimeClass* view, const CRuntimeClass* document,
                                const std::string& library) {
    int found = 0;
    for (const auto& t : AfxGetBaseApp()->GetTemplates()) {
        if (t->GetViewClass() != view) continue;
        ++found;
        EXPECT_EQ(t->GetFrameClass(), RUNTIME_CLASS(AuxDataFrame));
        EXPECT_EQ(t->GetDocumentClass(), document);
        EXPECT_EQ(t->GetNamespace().ToString(), library);
        EXPECT_NE(t->GetResourceModule(), nullptr);
    }
    EXPECT_EQ(found, 1);
}

// Double-clicks the first row's commercial string column `column` of `grid` and expects the
// pop-up `view` in an auxiliary-data window of `document`.
inline void ExpectPopupInAuxDataWindow(CAbstractFormDoc& document, CBodyEdit& grid, UINT column,
                                       const CRuntimeClass* view) {
    const ColumnInfo* info = grid.GetColumn(column);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetToolTip(), "Doppio Click per modificare Scontistica Commerciale");
    ASSERT_TRUE(grid.DoubleClickCell(0, column));
    const CAbstractFormView* popup = nullptr;
    for (CAbstractFormView* candidate : document.GetViews())
        if (candidate->IsKindOf(view)) popup = candidate;
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetFrame(), nullptr);
    EXPECT_TRUE(popup->GetFrame()->IsKindOf(RUNTIME_CLASS(AuxDataFrame)));
}

}  // namespace tradepopuptest
