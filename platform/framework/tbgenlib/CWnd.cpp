#include "tbgenlib/CWnd.h"

#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CUiDocument.h"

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

void CWnd::SetFocus() {
    CUiDocument* document = m_pParent ? m_pParent->GetUiDocument() : nullptr;
    if (!document) return;
    CWnd* previous = document->GetFocus();
    if (previous == this) return;
    document->SetFocusWnd(this);
    // A handler that moves the focus notifies again; a chain of moves stops after a few steps
    // so that two controls sending the focus to each other never loop.
    constexpr int kMostMoves = 8;
    if (!previous || document->GetFocusMoves() >= kMostMoves) return;
    document->CountFocusMove(+1);
    previous->Notify(previous->GetKillFocusCode());
    document->CountFocusMove(-1);
}

bool CWnd::Notify(int code) {
    if (!m_pParent) return false;
    return AfxSendCommand(m_pParent->GetNotifyTarget(), m_nID, code);
}
