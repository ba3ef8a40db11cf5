/*
 * Row type for a contract's header: the customer, the term, the state of the loan and the document
 * it refers to.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Header of a loan contract, made for the goods lent with one delivery note.
class TB_EXPORT TContracts : public SqlRecord {
    DECLARE_DYNCREATE(TContracts)
public:
    explicit TContracts(bool init = true);
    TB_RECORD_COPY(TContracts)
    static const char* GetStaticName() { return "QV_Contracts"; }
    void BindRecord() override;

    DataLng Contract_Id;
    DataStr Customer;
    DataStr CompName;
    DataStr ContractNo;
    DataDate ContractDate;
    DataDate ExpirationDate;
    // IsRendered and ReturnDate are independent fields; nothing in this type keeps them in step.
    DataBool IsRendered;
    DataDate ReturnDate;
    DataBool IsDisabled;
    DataStr Notes;
    // A stored total: the record does not add up the LineAmount of the TContractDetail rows.
    DataMon TotContract;
    DataLng Doc_Id;
    DataStr DocNo;
    DataDate DocDate;
};

}  // namespace lendtables
