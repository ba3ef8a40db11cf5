#pragma once
#include "erp/sales/TLoadableDocument.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The documents a form lists; its rows are built by the form, never read or stored.
class TB_EXPORT DBTLoadableDocuments : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTLoadableDocuments)
public:
    explicit DBTLoadableDocuments(CAbstractFormDoc* document);
    TLoadableDocument* GetPrototype() const {
        return dynamic_cast<TLoadableDocument*>(GetRecord());
    }
    TLoadableDocument* GetDocument(int row) const {
        return dynamic_cast<TLoadableDocument*>(GetRow(row));
    }
    // A new row at the end.
    TLoadableDocument* AddDocument(long id, const DataStr& number, const DataDate& date,
                                   const DataStr& customer);
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace erp
