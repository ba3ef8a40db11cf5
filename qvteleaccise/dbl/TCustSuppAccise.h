/*
 * Declares the record that holds the excise code of one customer or supplier.
 */
#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// The excise code of a customer or supplier ("QV_CustSuppAccise").
class TB_EXPORT TCustSuppAccise : public SqlRecord {
    DECLARE_DYNCREATE(TCustSuppAccise)
public:
    explicit TCustSuppAccise(bool init = true);
    TB_RECORD_COPY(TCustSuppAccise)
    static const char* GetStaticName() { return "QV_CustSuppAccise"; }
    void BindRecord() override;

    DataStr CustSupp;
    // Initialised here, so the member has a defined enum value even when the constructor is told
    // to skip Init.
    DataEnum CustSuppType{49, 0};
    DataStr AccisaCode;
};

}  // namespace excisetables
