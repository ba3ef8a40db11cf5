#include "tbgenlib/CWnd.h"

#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedForm.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

void CWnd::Create(CParsedForm* parent, UINT id, const std::string& name) {
    m_pParent = parent;
    m_nID = id;
    m_Name = name;
}

void CWnd::SetCtrlSize(int width, int height, int flags) {
    m_nWidth = width;
    m_nHeight = height;
    m_nSizeFlags = flags;
}

bool CWnd::Notify(int code) {
    if (!m_pParent) return false;
    return AfxSendCommand(m_pParent->GetNotifyTarget(), m_nID, code);
}
