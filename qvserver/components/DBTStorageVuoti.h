#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/VItemsStorageQty.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {
class TSaleDoc;
}

namespace hubparts {

// The customer's returnable containers at the storage of the document's empties, in the
// fiscal period of the document date. Read only.
class TB_EXPORT DBTStorageVuoti : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTStorageVuoti)
public:
    DBTStorageVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document);
    ~DBTStorageVuoti() override;

    hubtables::VItemsStorageQty* GetStorageVuoti() const;
    hubtables::VItemsStorageQty* GetStorageVuoti(int nRow) const;
    // Null when the host header is not a sales document's (orders, quotations).
    erp::TSaleDoc* GetHeaderDoc() const;

    // In place of what the empties grid of the host document supplies; without either, no
    // rows are read.
    void SetSelection(const DataStr& customer, const DataStr& storage, const DataDate& docDate);
    void ClearSelection() { m_bHasSelection = false; }
    bool HasSelection() const { return m_bHasSelection; }

    bool FindData(bool prepareOld = true) override;

protected:
    // For a list of the same rows kept under another name.
    DBTStorageVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                    const std::string& name);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int, SqlRecord*) override { return nullptr; }
    void OnPreparePrimaryKey(int, SqlRecord*) override {}
    DataObj* GetDuplicateKeyPos(SqlRecord* pRec) override;
    std::string GetDuplicateKeyMsg(SqlRecord* pRec) override;

private:
    // The customer, storage and date of the host document's empties grid; false without one.
    bool TakeGridSelection();

    std::unique_ptr<hubtables::TVuoti> m_pVuoti;
    bool m_bHasSelection = false;
    DataStr m_Customer;
    DataStr m_Storage;
    DataDate m_DocDate;
};

}  // namespace hubparts
