#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// The kinds of host sales document active for a customer ("QV_ActiveDoc").
class TB_EXPORT TActiveDoc : public SqlRecord {
    DECLARE_DYNCREATE(TActiveDoc)
public:
    explicit TActiveDoc(bool init = true);
    TB_RECORD_COPY(TActiveDoc)
    static const char* GetStaticName() { return "QV_ActiveDoc"; }
    void BindRecord() override;

    DataStr Customer;
    DataStr CompName;
    DataBool ActiveDDN;
    DataBool ActiveAccInvoice;
    DataBool ActiveReceipt;
};

}  // namespace hubtables
