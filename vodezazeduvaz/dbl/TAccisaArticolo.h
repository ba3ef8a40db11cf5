/*
 * Declares the record for an item's excise settings, including the strip type and cut codes. Its
 * members are the storage that BindRecord attaches to the table's columns, so a field added here
 * also needs a binding there.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Excise data of one host item.
class TB_EXPORT TAccisaArticolo : public SqlRecord {
    DECLARE_DYNCREATE(TAccisaArticolo)
public:
    explicit TAccisaArticolo(bool init = true);
    TB_RECORD_COPY(TAccisaArticolo)

    static const char* GetStaticName() { return "QV_InlandDutyItems"; }
    void BindRecord() override;

    // Kept in upper case, as are StripType and StripCut; the constructor sets this up, and
    // Nomenclature and TributeCharges are left without it.
    DataStr Item;
    DataBool IsInlandDuty;
    DataEnum InlandDutyType{7004, 0};
    DataMon InlandDutyAmount;
    DataMon MarkState;
    DataQty Hectoliters;
    DataQty Degree;
    DataMon IFShare;
    DataMon Conai;
    DataMon Transport;
    DataBool Export;
    DataStr Nomenclature;
    DataEnum StoreType{7006, 0};
    DataStr StripType;
    DataStr StripCut;
    DataStr TributeCharges;
};

}  // namespace cratestables
