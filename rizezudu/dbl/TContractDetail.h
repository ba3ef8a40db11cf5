/*
 * Row type for the goods of a contract, with quantity, value and return date kept for each good.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A good lent under a loan contract.
class TB_EXPORT TContractDetail : public SqlRecord {
    DECLARE_DYNCREATE(TContractDetail)
public:
    explicit TContractDetail(bool init = true);
    TB_RECORD_COPY(TContractDetail)
    static const char* GetStaticName() { return "QV_ContractDetail"; }
    void BindRecord() override;

    // Has the name and type of the header's key in TContracts, which ties the good to its
    // contract.
    DataLng Contract_Id;
    DataInt Line;
    DataStr Item;
    DataStr Description;
    DataStr UoM;
    DataQty Qty;
    DataStr IdNumber;
    DataMon UnitValue;
    // Stored, not computed here: changing Qty from 2 to 3 leaves it as it was.
    DataMon LineAmount;
    DataDate ReturnDate;
};

}  // namespace lendtables
