#pragma once
// The templates of the sales batch procedures and loading forms.
class AddOnInterfaceObj;

namespace erp {

void RegisterSalesBatchTemplates(AddOnInterfaceObj* library);

}  // namespace erp
