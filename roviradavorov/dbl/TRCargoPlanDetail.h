#pragma once
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace haultables {

// Whether a sale order is already on some cargo plan: found with the first of its lines.
class TB_EXPORT TRCargoPlanDetail : public TableReader {
    DECLARE_DYNAMIC(TRCargoPlanDetail)
public:
    explicit TRCargoPlanDetail(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataLng& saleOrdId);
    TCargoPlanDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_SaleOrd_Id.IsEmpty(); }

private:
    DataLng m_SaleOrd_Id;
};

}  // namespace haultables
