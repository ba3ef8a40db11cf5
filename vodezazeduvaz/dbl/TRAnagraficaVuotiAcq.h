#pragma once
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

class CAbstractFormDoc;

namespace cratestables {

// Reads a supplier's container; rows not marked as containers are never found. An empty
// supplier is a key of its own: it finds the row kept without a supplier.
class TB_EXPORT TRAnagraficaVuotiAcq : public TableReader {
    DECLARE_DYNAMIC(TRAnagraficaVuotiAcq)
public:
    explicit TRAnagraficaVuotiAcq(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& empty, const DataStr& supplier);
    TAnagraficaVuotiAcq* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Empty.IsEmpty() && m_Supplier.IsEmpty(); }

private:
    DataStr m_Empty;
    DataStr m_Supplier;
};

}  // namespace cratestables
