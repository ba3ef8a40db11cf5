#pragma once
#include "qvserver/dbl/TVuoti.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads a container by its code; by default only items marked as containers.
class TB_EXPORT TRVuoti : public TableReader {
    DECLARE_DYNAMIC(TRVuoti)
public:
    explicit TRVuoti(CAbstractFormDoc* document = nullptr);
    // The value IsEmpty must have for a row to be found.
    void SetSelectionIsEmpty(bool isEmpty) { m_bSelectionIsEmpty = isEmpty; }
    FindResult FindRecord(const DataStr& empty);
    TVuoti* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Empty.IsEmpty(); }

private:
    DataStr m_Empty;
    bool m_bSelectionIsEmpty = true;
};

}  // namespace hubtables
