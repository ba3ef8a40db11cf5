#pragma once
#include "erp/core/CustSuppKeyQuery.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace excisetables {

// The excise code of a customer or supplier; an empty code reads nothing, whatever the type.
class TB_EXPORT TRCustSuppAccise : public TableReader {
    DECLARE_DYNAMIC(TRCustSuppAccise)
public:
    explicit TRCustSuppAccise(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataEnum& type, const DataStr& custSupp);
    TCustSuppAccise* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Key.IsEmpty(); }

private:
    erp::CustSuppKeyQuery m_Key;
};

}  // namespace excisetables
