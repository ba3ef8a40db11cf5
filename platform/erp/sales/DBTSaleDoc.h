#pragma once
#include "erp/sales/TSaleDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

class DSaleDoc;

// The header of a sales document, found by its id (or, when the id is empty, by its number:
// the latest document of that number) among the documents of the document's type. A new
// document takes its id and, with automatic numbering, its number when it is stored.
class DBTSaleDoc : public DBTMaster {
    DECLARE_DYNAMIC(DBTSaleDoc)
public:
    explicit DBTSaleDoc(DSaleDoc* document);
    TSaleDoc* GetSaleDoc() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The date, the customer and a number no other document of the type has in the year.
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsAlways() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;
    // Writes the header row again, within the save, once the save has written the blocks.
    void StoreHeaderAgain();

private:
    DSaleDoc* m_pSaleDoc;
};

}  // namespace erp
