#pragma once
// The chart that follows the size of the window it sits in: on the host's resize message
// (1170) it takes the new size and draws again, keeping the column it shows first.
#include "tbmultichart/CMultiChartCtrl.h"

constexpr UINT UM_RESIZE_CONTROL = 1170;

class CResizableMultiChartCtrl : public CMultiChartCtrl {
    DECLARE_DYNCREATE(CResizableMultiChartCtrl)
public:
    // The resize message carries the width and height, in pixels; other messages are not the
    // chart's. True when handled.
    virtual bool WindowProc(UINT message, int width, int height);
    int GetWindowWidth() const { return m_nWidth; }
    int GetWindowHeight() const { return m_nHeight; }

protected:
    // Takes the new size; the host's chart then draws again at its current column.
    virtual void OnResize(int width, int height);

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
};
