/*
 * Keeps the batch's balance rows in memory and hands them out as TEnhSaldoVuoti, with the query
 * and key hooks overridden to do nothing.
 */
#pragma once
#include "qvserver/batchdocuments/TEnhSaldoVuoti.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace hubbatches {

class BDResoClientiVuoti;

// The balances the batch lists; its rows are built by the batch, never read or stored.
class TB_EXPORT DBTEnhSaldoVuoti : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTEnhSaldoVuoti)
public:
    explicit DBTEnhSaldoVuoti(CAbstractFormDoc* document);

    BDResoClientiVuoti* GetDocument() const;
    // Null when the record is of another class, since the cast is checked.
    TEnhSaldoVuoti* GetDetail() const { return dynamic_cast<TEnhSaldoVuoti*>(GetRecord()); }
    TEnhSaldoVuoti* GetDetail(int row) const { return dynamic_cast<TEnhSaldoVuoti*>(GetRow(row)); }
    void ClearDBTEnhSaldoVuoti() { RemoveAll(); }

    // Reports success without looking anything up: the rows present are those the batch has added.
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
    DataObj* OnCheckPrimaryKey(int, SqlRecord*) override { return nullptr; }
    void OnPreparePrimaryKey(int, SqlRecord*) override {}
};

}  // namespace hubbatches
