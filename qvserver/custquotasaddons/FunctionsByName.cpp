/*
 * Makes the customer of the quotation's grid callable by name. The registrar ties the name to a
 * function that looks the grid up on the context document, and the exported C function makes its
 * call through that same name, so the two strings must stay equal.
 */
#include "qvserver/custquotasaddons/FunctionsByName.h"

#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbwoormviewer/FunctionExport.h"

namespace hubquotashooks {
namespace {

constexpr const char* kGridClass = "CDQuotaGrigliaVuoti";

// A document without the quotation grid is no context of this function either.
void RitornaCustomer(CFunctionCall& call) {
    const auto* document = call.Context<CAbstractFormDoc>(kGridClass);
    auto* grid = dynamic_cast<CDQuotaGrigliaVuoti*>(
        document->GetClientDoc(RUNTIME_CLASS(CDQuotaGrigliaVuoti)));
    // Reached for a valid document that lacks this grid, such as a sale order; the throw comes
    // before the pointer is used.
    if (!grid) AfxThrowInvalidContext(kGridClass);
    call.Result<DataStr>() = grid->RitornaCustomer();
}
const CFunctionRegistrar kRitornaCustomer(
    CFunctionDescription("__CDQuotaGrigliaVuoti_RitornaCustomer", DataStr()).SetContext(),
    &RitornaCustomer);

}  // namespace
}  // namespace hubquotashooks

extern "C" {

TB_EXPORT TbString __CDQuotaGrigliaVuoti_RitornaCustomer(TbWindow window,
                                                         TbHandle document) noexcept {
    return TbCallByNameOn<TbString>("__CDQuotaGrigliaVuoti_RitornaCustomer", window, document);
}
}
