/*
 * Holds a window's views and links them, its commands and its activation order to the attached
 * document.
 */
#include "tbgenlib/CBaseFrame.h"

#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNAMIC(CBaseFrame, CCmdTarget)

CBaseFrame::CBaseFrame() : m_ToolBar(this) {}

// Defined here because destroying the owned views needs their complete type, which the header only
// declares.
CBaseFrame::~CBaseFrame() = default;

CAbstractFormView* CBaseFrame::AddView(CAbstractFormView* view) {
    if (!view) return nullptr;
    view->SetFrame(this);
    // Passes on the document attached at this moment, so AttachDocument has to come before
    // AddView.
    view->SetUiDocument(m_pDocument);
    m_Views.emplace_back(view);
    return view;
}

void CBaseFrame::ActivateFrame() {
    if (m_pDocument) m_nActivation = m_pDocument->NextActivation();
}

CAbstractFormView* CBaseFrame::GetFirstView() const {
    return m_Views.empty() ? nullptr : m_Views.front().get();
}

bool CBaseFrame::IsCommandEnabled(UINT id) {
    if (!OwnCommandState(id)) return false;
    return !m_pDocument || m_pDocument->IsCommandEnabled(id);
}

bool CBaseFrame::OnCmdMsg(UINT id, int code) {
    const bool own = DispatchOwnMap(id, code);
    // Asked even when the frame's own map has handled the command.
    const bool routed = m_pDocument && m_pDocument->OnCmdMsg(id, code);
    return own || routed;
}
