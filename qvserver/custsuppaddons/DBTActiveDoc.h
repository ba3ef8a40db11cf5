#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TCustSupp;
}
namespace hubtables {
class TActiveDoc;
}

namespace hubpartieshooks {

// The customer's active sales document kind ("QV_ActiveDoc"): stored with every customer
// saved, also when no kind is chosen yet.
class TB_EXPORT DBTActiveDoc : public DBTSlave {
    DECLARE_DYNAMIC(DBTActiveDoc)
public:
    DBTActiveDoc(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TActiveDoc* GetDocumentiAttivi() const;
    erp::TCustSupp* GetCustomer() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace hubpartieshooks
