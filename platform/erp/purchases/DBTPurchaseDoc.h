#pragma once
#include <cstdint>

#include "erp/purchases/TPurchaseDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The header of a purchase document, found by its id among the documents of the document's
// type. A new one takes the next id inside the save's transaction.
class DBTPurchaseDoc : public DBTMaster {
    DECLARE_DYNAMIC(DBTPurchaseDoc)
public:
    explicit DBTPurchaseDoc(CAbstractFormDoc* document);
    TPurchaseDoc* GetPurchaseDoc() const;
    std::int32_t NextId() const;
    // Writes the header row again, within the save, once the save has written the blocks.
    void StoreHeaderAgain();

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace erp
