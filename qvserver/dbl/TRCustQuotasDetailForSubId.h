/*
 * Declares a reader that carries its two search keys as state between FindRecord and the query
 * overrides; the row is then reached through GetRecord.
 */
#pragma once
#include "erp/sales/TCustQuotasDetail.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// A customer quotation line by the quotation's id and the line's sub-id.
class TB_EXPORT TRCustQuotasDetailForSubId : public TableReader {
    DECLARE_DYNAMIC(TRCustQuotasDetailForSubId)
public:
    explicit TRCustQuotasDetailForSubId(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataLng& quotationId, const DataLng& subId);
    erp::TCustQuotasDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Both keys hold the values of the latest FindRecord call until the next one replaces them.
    DataLng m_CustQuotaId;
    DataLng m_SubId;
};

}  // namespace hubtables
