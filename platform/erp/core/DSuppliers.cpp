#include "erp/core/DSuppliers.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSuppliers, CAbstractFormDoc)

bool DSuppliers::OnAttachData() {
    Attach(new DBTSuppliers(this));
    GetMaster()->Attach(new DBTSupplierOptions(this));
    return true;
}

bool DSuppliers::OnPrepareAuxData() {
    if (GetFormMode() == NEW) GetSupplier()->CustSuppType = enums::CustSuppSupplier;
    return true;
}

TCustSupp* DSuppliers::GetSupplier() const {
    DBTSuppliers* master = GetSuppliersDBT();
    return master ? master->GetSupplier() : nullptr;
}

DBTSupplierOptions* DSuppliers::GetSupplierOptionsDBT() const {
    return dynamic_cast<DBTSupplierOptions*>(GetDBTObject(RUNTIME_CLASS(DBTSupplierOptions)));
}

}  // namespace erp
