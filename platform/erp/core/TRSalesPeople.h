/*
 * Declares a single-key reader: FindRecord takes the code and GetRecord returns the typed record.
 */
#pragma once
#include "erp/core/TSalesPeople.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a salesperson by its code.
class TRSalesPeople : public TableReader {
    DECLARE_DYNAMIC(TRSalesPeople)
public:
    explicit TRSalesPeople(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& salesperson);
    TSalesPeople* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Copy of the code last searched for, read by OnPrepareQuery and IsEmptyQuery.
    DataStr m_Salesperson;
};

}  // namespace erp
