#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace cratesforms {

// The grid of a bill's lines: the empty, its quantity, unit values and amounts, and its kind.
class TB_EXPORT CDistinteVodezAzeduvazRigheBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CDistinteVodezAzeduvazRigheBodyEdit)
public:
    void Customize() override;
};

}  // namespace cratesforms
