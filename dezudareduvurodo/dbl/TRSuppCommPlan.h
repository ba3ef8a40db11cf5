#pragma once
#include "dezudareduvurodo/dbl/TSuppCommPlan.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace tradetables {

// Reads how a supplier settles administrative discounts; an empty supplier is an empty query.
class TB_EXPORT TRSuppCommPlan : public TableReader {
    DECLARE_DYNAMIC(TRSuppCommPlan)
public:
    explicit TRSuppCommPlan(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& supplier);
    TSuppCommPlan* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Supplier;
};

}  // namespace tradetables
