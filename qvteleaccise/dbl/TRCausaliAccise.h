#pragma once
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace excisetables {

// The excise data of a host inventory reason; an empty reason reads nothing.
class TB_EXPORT TRCausaliAccise : public TableReader {
    DECLARE_DYNAMIC(TRCausaliAccise)
public:
    explicit TRCausaliAccise(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& reason);
    TCausaliAccise* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Reason.IsEmpty(); }

private:
    DataStr m_Reason;
};

}  // namespace excisetables
