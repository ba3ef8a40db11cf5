/*
 * Offers the order grid's customer to callers that know only a function name or a C export. The
 * exported function passes its handles to the call-by-name layer, which reaches the function
 * registered here under the same string; that one finds the grid among the context document's
 * client documents and returns its customer.
 */
#include "qvserver/saleordersaddons/FunctionsByName.h"

#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbwoormviewer/FunctionExport.h"

namespace hubsaleordershooks {
namespace {

constexpr const char* kGridClass = "CDOrdGrigliaVuoti";

// A document without the order grid is no context of this function either.
void RitornaCustomer(CFunctionCall& call) {
    const auto* document = call.Context<CAbstractFormDoc>(kGridClass);
    auto* grid =
        dynamic_cast<CDOrdGrigliaVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDOrdGrigliaVuoti)));
    if (!grid) AfxThrowInvalidContext(kGridClass);
    call.Result<DataStr>() = grid->RitornaCustomer();
}
// The name must stay identical to the string the exported function passes.
const CFunctionRegistrar kRitornaCustomer(
    CFunctionDescription("__CDOrdGrigliaVuoti_RitornaCustomer", DataStr()).SetContext(),
    &RitornaCustomer);

}  // namespace
}  // namespace hubsaleordershooks

extern "C" {

TB_EXPORT TbString __CDOrdGrigliaVuoti_RitornaCustomer(TbWindow window,
                                                       TbHandle document) noexcept {
    return TbCallByNameOn<TbString>("__CDOrdGrigliaVuoti_RitornaCustomer", window, document);
}
}
