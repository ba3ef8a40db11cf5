/*
 * Declares a reader that keeps the last key asked for and gives typed access to the record found.
 * Callers use FindRecord and then GetRecord, while the protected hooks serve the base class.
 */
#pragma once
#include "erp/core/CustSuppKeyQuery.h"
#include "erp/core/TCustSuppBranches.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a branch of a customer or supplier.
class TRCustSuppBranches : public TableReader {
    DECLARE_DYNAMIC(TRCustSuppBranches)
public:
    explicit TRCustSuppBranches(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataEnum& custSuppType, const DataStr& custSupp,
                          const DataStr& branch);
    TCustSuppBranches* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    CustSuppKeyQuery m_Query;
    // Third key part; kept apart because CustSuppKeyQuery holds just type and code.
    DataStr m_Branch;
};

}  // namespace erp
