#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of a branch's closing periods.
class TB_EXPORT CSediRizezuduRigheBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CSediRizezuduRigheBodyEdit)
public:
    CSediRizezuduRigheBodyEdit() : CBodyEdit("SediRizezudu") {}
    void Customize() override;
};

}  // namespace lendforms
