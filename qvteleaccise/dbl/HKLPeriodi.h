#pragma once
#include "qvteleaccise/dbl/HKLCodeTable.h"
#include "qvteleaccise/dbl/TPeriodi.h"

namespace excisetables {

// Periods of the excise declarations by Period; opens their document.
class TB_EXPORT HKLPeriodi : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLPeriodi)
public:
    HKLPeriodi() : HKLCodeTable(RUNTIME_CLASS(TPeriodi), "Periodi") {}
    TPeriodi* GetRecord() const {
        return dynamic_cast<TPeriodi*>(CheckedRecord(RUNTIME_CLASS(TPeriodi)));
    }

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

}  // namespace excisetables
