#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

// How a supplier settles administrative discounts: with a second invoice, a credit note.
class TB_EXPORT TSuppCommPlan : public SqlRecord {
    DECLARE_DYNCREATE(TSuppCommPlan)
public:
    explicit TSuppCommPlan(bool init = true);
    TB_RECORD_COPY(TSuppCommPlan)
    static const char* GetStaticName() { return "QV_SuppCommPlan"; }
    void BindRecord() override;

    DataStr Supplier;
    DataBool IsInvoice;
    DataBool IsCreditNote;
};

}  // namespace tradetables
