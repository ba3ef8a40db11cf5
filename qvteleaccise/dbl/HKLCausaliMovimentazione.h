#pragma once
#include "qvteleaccise/dbl/HKLCodeTable.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"

namespace excisetables {

// Reasons for goods movements by Reason; opens their document.
class TB_EXPORT HKLCausaliMovimentazione : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLCausaliMovimentazione)
public:
    HKLCausaliMovimentazione()
        : HKLCodeTable(RUNTIME_CLASS(TCausaliMovimentazione), "CausaliMovimentazione") {}
    TCausaliMovimentazione* GetRecord() const {
        return dynamic_cast<TCausaliMovimentazione*>(
            CheckedRecord(RUNTIME_CLASS(TCausaliMovimentazione)));
    }

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

}  // namespace excisetables
