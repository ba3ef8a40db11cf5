/*
 * Clamps the size a resize message brings to 0 or more, stores it, and only then redraws at the
 * column GetPos reports.
 */
#include "tbmultichart/CResizableMultiChartCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CResizableMultiChartCtrl, CMultiChartCtrl)

bool CResizableMultiChartCtrl::WindowProc(UINT message, int width, int height) {
    if (message != UM_RESIZE_CONTROL) return false;
    OnResize(width, height);
    return true;
}

void CResizableMultiChartCtrl::OnResize(int width, int height) {
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    RefreshAndSetPos(GetPos());
}
