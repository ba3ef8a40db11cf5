#pragma once
// The purchase side's loading forms, reachable by namespace ("ERP.Purchases.LoadingForms.*")
// with the sales forms' window: the supplier, the target and the documents to tick.
class AddOnInterfaceObj;

namespace erp {

void RegisterPurchaseLoadingTemplates(AddOnInterfaceObj* library);

}  // namespace erp
