#pragma once
// A window of the model: a control, a grid, a tab manager. It has an id and a name inside
// its form, a visible and an enabled state, a text, colours and a size; no pixels.
#include <memory>
#include <optional>
#include <string>

#include "tbgeneric/RuntimeClass.h"
#include "tbgenlib/WinDefs.h"

class CParsedForm;

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void Create(CParsedForm* parent, UINT id, const std::string& name);
    UINT GetDlgCtrlID() const { return m_nID; }
    const std::string& GetName() const { return m_Name; }
    CParsedForm* GetParentForm() const { return m_pParent; }

    // The user's focus moves here: the control that had it is told it lost it (its
    // GetKillFocusCode), and its handlers may move the focus on.
    void SetFocus();
    virtual int GetKillFocusCode() const { return EN_KILLFOCUS; }
    // Lives as long as the window: whoever keeps a pointer to it knows when it went.
    std::weak_ptr<const bool> GetAliveToken() const { return m_pAlive; }

    void ShowWindow(int show) { m_bVisible = show != SW_HIDE; }
    bool IsWindowVisible() const { return m_bVisible; }
    void EnableWindow(bool enable = true) { m_bEnabled = enable; }
    bool IsWindowEnabled() const { return m_bEnabled; }
    void SetWindowText(const std::string& text) { m_Text = text; }
    virtual std::string GetWindowText() const { return m_Text; }

    void SetTextColor(COLORREF color) { m_TextColor = color; }
    void SetBkColor(COLORREF color) { m_BkColor = color; }
    std::optional<COLORREF> GetTextColor() const { return m_TextColor; }
    std::optional<COLORREF> GetBkColor() const { return m_BkColor; }
    // Width and height in characters and lines, as the libraries give them.
    void SetCtrlSize(int width, int height, int flags = 0);
    int GetCtrlWidth() const { return m_nWidth; }
    int GetCtrlHeight() const { return m_nHeight; }
    // Where a control created at run time was placed; none for the form's own.
    void SetWindowRect(const CRect& rect) { m_Rect = rect; }
    const std::optional<CRect>& GetWindowRect() const { return m_Rect; }

protected:
    // Sends a notification of this window to the form's command target.
    bool Notify(int code);

private:
    CParsedForm* m_pParent = nullptr;
    UINT m_nID = 0;
    std::string m_Name;
    bool m_bVisible = true;
    bool m_bEnabled = true;
    std::string m_Text;
    std::optional<COLORREF> m_TextColor;
    std::optional<COLORREF> m_BkColor;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSizeFlags = 0;
    std::optional<CRect> m_Rect;
    std::shared_ptr<const bool> m_pAlive = std::make_shared<const bool>(true);
};
