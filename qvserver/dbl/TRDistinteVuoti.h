/*
 * Declares a reader with a single string key, held between FindRecord and the query overrides.
 */
#pragma once
#include "qvserver/dbl/TDistinteVuoti.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads a container bill by its code.
class TB_EXPORT TRDistinteVuoti : public TableReader {
    DECLARE_DYNAMIC(TRDistinteVuoti)
public:
    explicit TRDistinteVuoti(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& emptyBOM);
    TDistinteVuoti* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // With one key there is no partial search: an empty code makes the whole query empty.
    bool IsEmptyQuery() override { return m_EmptyBOM.IsEmpty(); }

private:
    DataStr m_EmptyBOM;
};

}  // namespace hubtables
