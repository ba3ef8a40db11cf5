#pragma once
// A document's window: its toolbar and its views. Commands reach the frame's own map first,
// then the document.
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/CCmdTarget.h"
#include "tbgenlib/CTBToolBar.h"

class CAbstractFormView;

class CBaseFrame : public CCmdTarget {
    DECLARE_DYNAMIC(CBaseFrame)
public:
    CBaseFrame();
    ~CBaseFrame() override;

    void AttachDocument(CUiDocument* document) { m_pDocument = document; }
    CUiDocument* GetUiDocument() override { return m_pDocument; }
    // Takes the view.
    CAbstractFormView* AddView(CAbstractFormView* view);
    CAbstractFormView* GetFirstView() const;
    const std::vector<std::unique_ptr<CAbstractFormView>>& GetViews() const { return m_Views; }
    CTBToolBar* GetToolBar() { return &m_ToolBar; }
    void SetTitle(const std::string& title) { m_Title = title; }
    const std::string& GetTitle() const { return m_Title; }
    // Brings the window in front of its document's other windows.
    void ActivateFrame();
    // Orders the document's windows: the one activated last stands in front.
    long GetActivation() const { return m_nActivation; }

    // The frame's standard buttons.
    virtual void OnCreateToolBar() {}
    bool OnCmdMsg(UINT id, int code) override;
    bool IsCommandEnabled(UINT id) override;

    // A second toolbar that a frame may add beside its standard one; false when it could
    // not be created (the window then fails).
    virtual bool CreateAuxToolBar() { return true; }
    CTBToolBar* GetAuxToolBar() const { return m_pAuxToolBar.get(); }

protected:
    // Created by CreateAuxToolBar.
    std::unique_ptr<CTBToolBar> m_pAuxToolBar;

private:
    CUiDocument* m_pDocument = nullptr;
    std::vector<std::unique_ptr<CAbstractFormView>> m_Views;
    CTBToolBar m_ToolBar;
    std::string m_Title;
    long m_nActivation = 0;
};
