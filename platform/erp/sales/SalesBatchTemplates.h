#pragma once
// The templates of the sales batch procedures and loading forms.
class AddOnInterfaceObj;
struct CRuntimeClass;

namespace erp {

void RegisterSalesBatchTemplates(AddOnInterfaceObj* library);
// A batch procedure or loading form under its namespace, in the frame of batches, with the
// templates "Default" and "BackGround".
void RegisterBatchTemplate(AddOnInterfaceObj* library, const char* ns,
                           const CRuntimeClass* document, const CRuntimeClass* view,
                           const char* module);

}  // namespace erp
