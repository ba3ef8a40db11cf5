/*
 * Sets up the company form as a document of one record, with DBTCompany as its master.
 */
#include "erp/core/DCompany.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCompany, CAbstractFormDoc)

bool DCompany::OnAttachData() {
    SetFormTitle("Company");
    SetOnlyOneRecord();
    Attach(new DBTCompany(this));
    return true;
}

TCompany* DCompany::GetCompany() const {
    auto* master = dynamic_cast<DBTCompany*>(GetMaster());
    // Null while no such master is attached.
    return master ? master->GetCompany() : nullptr;
}

}  // namespace erp
