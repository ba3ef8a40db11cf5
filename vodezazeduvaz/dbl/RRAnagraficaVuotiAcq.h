#pragma once
#include "tbges/RowsetReader.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

class CAbstractFormDoc;

namespace cratestables {

// Whether any supplier has an item as a purchase container; answers with the row of the
// first supplier in code order.
class TB_EXPORT RRAnagraficaVuotiAcq : public RowsetReader {
    DECLARE_DYNAMIC(RRAnagraficaVuotiAcq)
public:
    explicit RRAnagraficaVuotiAcq(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& empty);
    TAnagraficaVuotiAcq* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Empty.IsEmpty(); }

private:
    DataStr m_Empty;
};

}  // namespace cratestables
