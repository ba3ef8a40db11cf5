#pragma once
// A document's view: the form of its controls. Commands reach the view's own map first,
// then the document (which routes them to its client documents).
#include "tbgenlib/CParsedForm.h"

class CBaseFrame;

class CAbstractFormView : public CParsedForm {
    DECLARE_DYNAMIC(CAbstractFormView)
public:
    explicit CAbstractFormView(const std::string& name = "", UINT dialogId = 0)
        : CParsedForm(name, dialogId) {}

    void SetFrame(CBaseFrame* frame) { m_pFrame = frame; }
    CBaseFrame* GetFrame() const { return m_pFrame; }
    // Builds the view once its document is attached.
    virtual void OnInitialUpdate() { BuildLinks(); }
    bool OnCmdMsg(UINT id, int code) override;

protected:
    void OnLinksBuilt() override;

private:
    CBaseFrame* m_pFrame = nullptr;
};
