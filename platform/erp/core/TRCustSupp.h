/*
 * Declares a reader that keeps its key in m_Query, from FindRecord to the query methods it
 * overrides.
 */
#pragma once
#include "erp/core/CustSuppKeyQuery.h"
#include "erp/core/TCustSupp.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a customer or supplier by its type and code.
class TRCustSupp : public TableReader {
    DECLARE_DYNAMIC(TRCustSupp)
public:
    explicit TRCustSupp(CBaseDocument* document = nullptr);
    // The code alone is not enough: a customer and a supplier may have the same one.
    FindResult FindRecord(const DataEnum& custSuppType, const DataStr& custSupp);
    TCustSupp* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    CustSuppKeyQuery m_Query;
};

}  // namespace erp
