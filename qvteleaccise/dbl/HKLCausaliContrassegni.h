#pragma once
#include "qvteleaccise/dbl/HKLCodeTable.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"

namespace excisetables {

// Reasons for tax-stamp movements by Reason; opens their document.
class TB_EXPORT HKLCausaliContrassegni : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLCausaliContrassegni)
public:
    HKLCausaliContrassegni()
        : HKLCodeTable(RUNTIME_CLASS(TCausaliContrassegni), "CausaliContrassegni") {}
    TCausaliContrassegni* GetRecord() const {
        return dynamic_cast<TCausaliContrassegni*>(
            CheckedRecord(RUNTIME_CLASS(TCausaliContrassegni)));
    }

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

}  // namespace excisetables
