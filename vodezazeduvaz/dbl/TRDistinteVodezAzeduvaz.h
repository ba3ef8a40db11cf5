/*
 * Declares a reader for bill headers, which are identified by code and supplier together.
 */
#pragma once
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"

class CAbstractFormDoc;

namespace cratestables {

// Reads the header of a supplier's container bill.
class TB_EXPORT TRDistinteVodezAzeduvaz : public TableReader {
    DECLARE_DYNAMIC(TRDistinteVodezAzeduvaz)
public:
    explicit TRDistinteVodezAzeduvaz(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& emptyBOM, const DataStr& supplier);
    TDistinteVodezAzeduvaz* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // Either key being blank makes the query empty. This is stricter than TRAnagraficaVuotiAcq,
    // where a blank supplier alone is still a valid search.
    bool IsEmptyQuery() override { return m_EmptyBOM.IsEmpty() || m_Supplier.IsEmpty(); }

private:
    DataStr m_EmptyBOM;
    DataStr m_Supplier;
};

}  // namespace cratestables
