#pragma once
// What the user-interface model needs of a document: its form mode, whether it runs without
// a window, its message list, and the hooks through which its client documents add their
// links, tabs and columns. Documents implement it; the model never sees their classes.
#include <memory>

#include "tbgenlib/CCmdTarget.h"

class CAbstractFormView;
class CBodyEdit;
class DataObj;
class CMessages;
class CParsedCtrl;
class CTabDialog;
class CTabManager;
class CWnd;

class CUiDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CUiDocument)
public:
    enum FormMode { BROWSE = 1, NEW = 2, EDIT = 3, FIND = 4 };

    CUiDocument() = default;
    ~CUiDocument() override;

    virtual int GetFormMode() const { return BROWSE; }
    // Whether the user may type into the document's controls now.
    virtual bool CanEditControls() const;
    virtual bool IsInUnattendedMode() const = 0;
    virtual CMessages* GetMessages() = 0;
    // The user closes the document's window (a wizard's Cancel); the model alone cannot.
    virtual void CloseWindow() {}
    CUiDocument* GetUiDocument() override { return this; }

    // The control that has the user's focus, null when none has; the windows forget it when
    // they close (ClearFocus).
    CWnd* GetFocus() const { return m_FocusAlive.expired() ? nullptr : m_pFocus; }
    void SetFocusWnd(CWnd* control);
    void ClearFocus() {
        m_pFocus = nullptr;
        m_FocusAlive.reset();
    }
    int GetFocusMoves() const { return m_nFocusMoves; }
    // Counts the activations of the document's windows, which order them.
    long NextActivation() { return ++m_nActivations; }
    void CountFocusMove(int step) { m_nFocusMoves += step; }

    // Called by the model after a view or a tab dialog built its own links, after a tab
    // manager added its own tabs, after a body edit added its own columns.
    virtual void OnBuildDataControlLinks(CAbstractFormView*) {}
    virtual void OnBuildDataControlLinks(CTabDialog*) {}
    virtual void OnCustomizeTabManager(CTabManager*) {}
    virtual void OnCustomizeBodyEdit(CBodyEdit*) {}
    // A cell of the grid double-clicked, in the column of that control id.
    virtual void OnDblClick(CBodyEdit*, UINT /*columnId*/) {}
    // A value the user typed into `value`, the data object of a control or of a grid cell,
    // before its notification: false rejects it and the previous value comes back.
    virtual bool OnValueTyped(CParsedCtrl*, DataObj* /*value*/) { return true; }

    // Held while a typed value is checked and its change notified: both are one action of the
    // user, which a document may read on one state of the company.
    class TypingScope {
    public:
        virtual ~TypingScope() = default;
    };
    virtual std::unique_ptr<TypingScope> BeginTyping() { return nullptr; }

private:
    CWnd* m_pFocus = nullptr;
    // Expires with the control, whichever way its window goes.
    std::weak_ptr<const bool> m_FocusAlive;
    int m_nFocusMoves = 0;
    long m_nActivations = 0;
};
