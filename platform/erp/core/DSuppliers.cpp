/*
 * Sets up the supplier document: a supplier master with the purchase options and branches blocks
 * under it, a finder limited to suppliers, and getters that find each block again by class.
 */
#include "erp/core/DSuppliers.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSuppliers, CAbstractFormDoc)

bool DSuppliers::OnAttachData() {
    SetFormTitle("Suppliers");
    // Comes first because the two blocks below are attached to this master.
    Attach(new DBTSuppliers(this));
    GetMaster()->Attach(new DBTSupplierOptions(this));
    GetMaster()->Attach(new DBTCustSuppBranches(this));
    CDHostFind::AttachTo(*this, {"CustSupp", "CompanyName"},
                         {{"CustSuppType", static_cast<long long>(enums::CustSuppSupplier)}});
    return true;
}

bool DSuppliers::OnPrepareAuxData() {
    // Only a new record is given the type; in other form modes the record keeps the one it has.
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

namespace erp {

DBTCustSuppBranches* DSuppliers::GetBranchesDBT() const {
    return dynamic_cast<DBTCustSuppBranches*>(GetDBTObject(RUNTIME_CLASS(DBTCustSuppBranches)));
}

}  // namespace erp
