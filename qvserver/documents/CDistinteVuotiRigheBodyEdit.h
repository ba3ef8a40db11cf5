#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace hubforms {

// The grid of a bill's lines.
class TB_EXPORT CDistinteVuotiRigheBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CDistinteVuotiRigheBodyEdit)
public:
    CDistinteVuotiRigheBodyEdit() : CBodyEdit("DistinteVuotiRighe") {}
    void Customize() override;
};

}  // namespace hubforms
