/*
 * Stores what describes one grid column, owning its control but only pointing to its data object.
 */
#include "tbgenlib/ColumnInfo.h"

#include "tbgenlib/CParsedCtrl.h"

ColumnInfo::ColumnInfo(const std::string& name, const std::string& title, int style, UINT id,
                       DataObj* column, std::unique_ptr<CParsedCtrl> control)
    : m_Name(name),
      m_Title(title),
      m_nStyle(style),
      m_nID(id),
      m_pColumn(column),
      m_pControl(std::move(control)) {}

// Defined here because the header only forward-declares CParsedCtrl, which unique_ptr needs
// complete to delete it.
ColumnInfo::~ColumnInfo() = default;

void ColumnInfo::SetCtrlSize(int width, int height, int flags) {
    m_nWidth = width;
    m_nHeight = height;
    m_nSizeFlags = flags;
}
