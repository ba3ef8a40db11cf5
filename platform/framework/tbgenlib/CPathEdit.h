#pragma once
// A text box holding a file-system path; its style bits are the host's and kept as data.
#include "tbgenlib/CParsedCtrl.h"

class CPathEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CPathEdit)
public:
    CPathEdit() : CParsedCtrl(DataType::String, true) {}

    DWORD GetCtrlStyle() const { return m_nStyle; }
    void SetCtrlStyle(DWORD style) { m_nStyle = style; }

private:
    DWORD m_nStyle = 0;
};
