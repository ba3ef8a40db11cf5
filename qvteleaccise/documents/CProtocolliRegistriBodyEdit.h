#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace exciseforms {

// The grid of a register's yearly protocol rows.
class TB_EXPORT CProtocolliRegistriBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CProtocolliRegistriBodyEdit)
public:
    CProtocolliRegistriBodyEdit() : CBodyEdit("ProtocolliRegistri") {}
    void Customize() override;
};

}  // namespace exciseforms
