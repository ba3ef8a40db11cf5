#pragma once
// One column of a grid: its name, title, id, the prototype data object it shows, the parsed
// control that edits it, its lookup, its status and size.
#include <memory>
#include <string>

#include "tbgenlib/WinDefs.h"

class CBodyEdit;
class CParsedCtrl;
class DataObj;
class HotKeyLinkObj;

class ColumnInfo {
public:
    // Status bit: the column starts hidden (the user may show it).
    static constexpr int STATUS_HIDDEN = 0x1;

    ColumnInfo(const std::string& name, const std::string& title, int style, UINT id,
               DataObj* column, std::unique_ptr<CParsedCtrl> control);
    ~ColumnInfo();
    ColumnInfo(const ColumnInfo&) = delete;
    ColumnInfo& operator=(const ColumnInfo&) = delete;

    const std::string& GetName() const { return m_Name; }
    const std::string& GetTitle() const { return m_Title; }
    int GetStyle() const { return m_nStyle; }
    UINT GetCtrlID() const { return m_nID; }
    DataObj* GetDataObj() const { return m_pColumn; }
    CParsedCtrl* GetParsedCtrl() const { return m_pControl.get(); }

    void SetStatus(int status) { m_nStatus = status; }
    int GetStatus() const { return m_nStatus; }
    bool IsVisible() const { return (m_nStatus & STATUS_HIDDEN) == 0; }
    void SetCtrlSize(int width, int height, int flags = 0);
    int GetCtrlWidth() const { return m_nWidth; }
    int GetCtrlHeight() const { return m_nHeight; }
    // A read-only column is not editable in any row.
    void SetReadOnly(bool readOnly = true) { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly; }
    // The hint shown while the pointer rests on the column's cells.
    void SetToolTip(const std::string& text) { m_ToolTip = text; }
    const std::string& GetToolTip() const { return m_ToolTip; }

private:
    std::string m_Name;
    std::string m_Title;
    int m_nStyle;
    UINT m_nID;
    DataObj* m_pColumn;
    std::unique_ptr<CParsedCtrl> m_pControl;
    int m_nStatus = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSizeFlags = 0;
    bool m_bReadOnly = false;
    std::string m_ToolTip;
};
