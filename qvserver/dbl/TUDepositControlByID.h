/*
 * Declares an updater that is keyed by a document id together with a document type.
 */
#pragma once
#include "qvserver/dbl/TDepositControl.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace hubtables {

// Reads the deposit-control row of a host sales document for change, without locking.
class TB_EXPORT TUDepositControlByID : public TableUpdater {
    DECLARE_DYNAMIC(TUDepositControlByID)
public:
    explicit TUDepositControlByID(CAbstractFormDoc* document = nullptr,
                                  CMessages* messages = nullptr);
    // Takes no lock argument, since the implementation passes false to the base on every call.
    FindResult FindRecord(const DataLng& documentId, const DataEnum& docType);
    TDepositControl* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // One empty key is enough to make the query count as empty, so callers must supply both.
    bool IsEmptyQuery() override { return m_Document_Id.IsEmpty() || m_DocType.IsEmpty(); }

private:
    DataLng m_Document_Id;
    DataEnum m_DocType;
};

}  // namespace hubtables
