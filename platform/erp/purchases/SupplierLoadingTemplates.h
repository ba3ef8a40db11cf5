#pragma once
// The templates of the purchase side's forms that load sales documents into purchase ones.
class AddOnInterfaceObj;

namespace erp {

void RegisterSupplierLoadingTemplates(AddOnInterfaceObj* library);

}  // namespace erp
