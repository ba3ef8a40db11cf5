#pragma once
#include "qvteleaccise/dbl/HKLCodeTable.h"
#include "qvteleaccise/dbl/TRegistri.h"

namespace excisetables {

// Excise registers by RegisterType; opens their document.
class TB_EXPORT HKLRegistri : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLRegistri)
public:
    HKLRegistri() : HKLCodeTable(RUNTIME_CLASS(TRegistri), "ProtocolliRegistri") {}
    TRegistri* GetRecord() const {
        return dynamic_cast<TRegistri*>(CheckedRecord(RUNTIME_CLASS(TRegistri)));
    }

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

}  // namespace excisetables
