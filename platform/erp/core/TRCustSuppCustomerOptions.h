/*
 * Declares a reader whose whole key is a type and a code, both held by one CustSuppKeyQuery.
 * GetRecord gives the result of the latest FindRecord.
 */
#pragma once
#include "erp/core/CustSuppKeyQuery.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the sales options of a customer.
class TRCustSuppCustomerOptions : public TableReader {
    DECLARE_DYNAMIC(TRCustSuppCustomerOptions)
public:
    explicit TRCustSuppCustomerOptions(CBaseDocument* document = nullptr);
    // The type is the caller's to choose; the reader does not force it to customer.
    FindResult FindRecord(const DataEnum& custSuppType, const DataStr& custSupp);
    TCustSuppCustomerOptions* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    CustSuppKeyQuery m_Query;
};

}  // namespace erp
