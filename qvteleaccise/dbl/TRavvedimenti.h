/*
 * Keeps each voluntary correction as one row, with the tax due, the sanction, the interest and the
 * dates side by side. The record only stores these figures and computes none of them.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// Voluntary corrections of late excise payments ("QV_Reformation").
class TB_EXPORT TRavvedimenti : public SqlRecord {
    DECLARE_DYNCREATE(TRavvedimenti)
public:
    explicit TRavvedimenti(bool init = true);
    TB_RECORD_COPY(TRavvedimenti)
    static const char* GetStaticName() { return "QV_Reformation"; }
    void BindRecord() override;

    DataLng IdReformation;
    DataDate ReferenceDate;
    DataInt FiscalYear;
    DataStr Period;
    DataMon TributesAmount;
    DataMon LeastSanction;
    DataPerc ReductionPerc;
    DataMon SanctionAmount;
    DataMon LegalRate;
    DataInt ArrearDays;
    DataMon InterestOnArrears;
    DataStr TributeCharges;
    DataStr Notes;
    DataDate ReformationDate;
    DataDate RectificationDate;
    // Given a starting value here, before the constructor body binds it; the other members start
    // from their types' own defaults.
    DataEnum Rectification{7005, 0};
};

}  // namespace excisetables
