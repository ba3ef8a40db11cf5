#pragma once
#include "dezudareduvurodo/components/DBTPlanLines.h"
#include "dezudareduvurodo/components/DBTPlanPrevious.h"

namespace erp {
class TCustSupp;
}

namespace tradepartieshooks {

// The supplier's own commercial discount lines of the plan year.
class TB_EXPORT DBTSuppCommDiscounts : public tradeparts::DBTPlanLines {
    DECLARE_DYNAMIC(DBTSuppCommDiscounts)
public:
    DBTSuppCommDiscounts(CAbstractFormDoc* document, int planYear);
    erp::TCustSupp* GetSupplier() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void PrepareOwner(tradetables::TDiscountLines& line) override;
};

// The previous year's supplier lines, in memory.
class TB_EXPORT DBTSuppPrecedente : public tradeparts::DBTPlanPrevious {
    DECLARE_DYNAMIC(DBTSuppPrecedente)
public:
    explicit DBTSuppPrecedente(CAbstractFormDoc* document);
};

}  // namespace tradepartieshooks
