/*
 * Makes four balance queries of the purchase empties grid callable by name. Each query has three
 * parts that must agree: a handler that unpacks the arguments and calls the grid, a registrar that
 * publishes the name and parameter list, and an exported C function that calls by that name. A
 * call goes from the C function through the registered name to the handler, which finds the grid
 * in the context document and passes on its bool answer. Arguments are matched by position, so a
 * change in one part must be made in the other two and in the header.
 */
#include "vodezazeduvaz/purchasesaddons/FunctionsByName.h"

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbwoormviewer/FunctionExport.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {
namespace {

// Marks the parameters through which the grid hands values back. The row index is left without it,
// being input only.
constexpr auto kInOut = CDataObjDescription::PARAM_INOUT;
// Serves both as the class asked of the context and as the name in the invalid context error.
constexpr const char* kPurchaseGridClass = "CDGrigliaVuotiAcq";

// A document without the purchase grid is no context of these functions either: nothing runs
// on a grid that is not there.
CDGrigliaVuotiAcq& PurchaseGridOf(CFunctionCall& call) {
    const auto* document = call.Context<CAbstractFormDoc>(kPurchaseGridClass);
    // The grid is a client document attached to the form, so it is looked up on the document and
    // not received as an argument.
    auto* grid =
        dynamic_cast<CDGrigliaVuotiAcq*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)));
    // The throw leaves the function, so the reference returned below is never made from a null
    // pointer.
    if (!grid) AfxThrowInvalidContext(kPurchaseGridClass);
    return *grid;
}

// The Param indexes count the AddParam calls of the registrar below from 0: row is 0, container 1,
// marketListValue 6. The type asked for at each index has to be the one declared there.
void RapportoVuotiAcq(CFunctionCall& call) {
    CDGrigliaVuotiAcq& grid = PurchaseGridOf(call);
    call.Result<DataBool>() = grid.RapportoVuotiAcq(call.Param<DataInt>(0), call.Param<DataStr>(1),
                                                    call.Param<DataQty>(2), call.Param<DataQty>(3),
                                                    call.Param<DataQty>(4), call.Param<DataMon>(5),
                                                    call.Param<DataMon>(6));
}
// Built during the static initialisation of this file, which is when the name is tied to the
// handler. The name must equal, letter for letter, the string the exported function passes.
// SetContext goes with the handler's need of a document.
const CFunctionRegistrar kRapportoVuotiAcq(
    CFunctionDescription("__CDGrigliaVuotiAcq_RapportoVuotiAcq", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("delivered", DataQty(), kInOut)
        .AddParam("returned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut)
        .AddParam("depositValue", DataMon(), kInOut)
        .AddParam("marketListValue", DataMon(), kInOut),
    &RapportoVuotiAcq);

// The description at index 2 moves each later argument up by one compared with RapportoVuotiAcq:
// delivered is 3 here, not 2.
void RapportoVuotiPlusAcq(CFunctionCall& call) {
    CDGrigliaVuotiAcq& grid = PurchaseGridOf(call);
    call.Result<DataBool>() = grid.RapportoVuotiPlusAcq(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataMon>(6), call.Param<DataMon>(7));
}
const CFunctionRegistrar kRapportoVuotiPlusAcq(
    CFunctionDescription("__CDGrigliaVuotiAcq_RapportoVuotiPlusAcq", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("delivered", DataQty(), kInOut)
        .AddParam("returned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut)
        .AddParam("depositValue", DataMon(), kInOut)
        .AddParam("marketListValue", DataMon(), kInOut),
    &RapportoVuotiPlusAcq);

// Quantities only: initial, received, issued and balance at indexes 3 to 6, with no deposit or
// market value.
void RapportoVuotiInDepositoAcq(CFunctionCall& call) {
    CDGrigliaVuotiAcq& grid = PurchaseGridOf(call);
    call.Result<DataBool>() = grid.RapportoVuotiInDepositoAcq(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataQty>(6));
}
const CFunctionRegistrar kRapportoVuotiInDepositoAcq(
    CFunctionDescription("__CDGrigliaVuotiAcq_RapportoVuotiInDepositoAcq", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("initial", DataQty(), kInOut)
        .AddParam("received", DataQty(), kInOut)
        .AddParam("issued", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut),
    &RapportoVuotiInDepositoAcq);

// Joins the storage figures and the document's own: initial, received and issued at 3 to 5,
// docDelivered and docReturned at 6 and 7, then the balance at 8 and the two money values at 9 and
// 10.
void RapportoVuotiConStoricoAcq(CFunctionCall& call) {
    CDGrigliaVuotiAcq& grid = PurchaseGridOf(call);
    call.Result<DataBool>() = grid.RapportoVuotiConStoricoAcq(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataQty>(6), call.Param<DataQty>(7), call.Param<DataQty>(8),
        call.Param<DataMon>(9), call.Param<DataMon>(10));
}
const CFunctionRegistrar kRapportoVuotiConStoricoAcq(
    CFunctionDescription("__CDGrigliaVuotiAcq_RapportoVuotiConStoricoAcq", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("initial", DataQty(), kInOut)
        .AddParam("received", DataQty(), kInOut)
        .AddParam("issued", DataQty(), kInOut)
        .AddParam("docDelivered", DataQty(), kInOut)
        .AddParam("docReturned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut)
        .AddParam("depositValue", DataMon(), kInOut)
        .AddParam("marketListValue", DataMon(), kInOut),
    &RapportoVuotiConStoricoAcq);

}  // namespace
}  // namespace cratespurchaseshooks

extern "C" {

// Window and document select the context; the arguments from row onwards follow the registered
// order. Quantities and money both cross the C boundary as double pointers, so the compiler cannot
// notice two of them swapped. As the function is noexcept, an exception that got this far would
// end the process.
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiAcq(TbWindow window, TbHandle document, int row,
                                                    TbString* container, double* delivered,
                                                    double* returned, double* balance,
                                                    double* depositValue,
                                                    double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuotiAcq_RapportoVuotiAcq", window, document, row,
                                container, delivered, returned, balance, depositValue,
                                marketListValue);
}
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiPlusAcq(TbWindow window, TbHandle document, int row,
                                                        TbString* container, TbString* description,
                                                        double* delivered, double* returned,
                                                        double* balance, double* depositValue,
                                                        double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuotiAcq_RapportoVuotiPlusAcq", window, document, row,
                                container, description, delivered, returned, balance, depositValue,
                                marketListValue);
}
// Four double pointers stand side by side here: initial, received, issued, balance. Keep the order
// of the registrar.
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiInDepositoAcq(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* initial, double* received, double* issued, double* balance) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuotiAcq_RapportoVuotiInDepositoAcq", window, document,
                                row, container, description, initial, received, issued, balance);
}
// The longest list, with eight double pointers in a row; compare it with the registrar of the same
// name when changing either.
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiConStoricoAcq(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* initial, double* received, double* issued, double* docDelivered, double* docReturned,
    double* balance, double* depositValue, double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuotiAcq_RapportoVuotiConStoricoAcq", window, document,
                                row, container, description, initial, received, issued,
                                docDelivered, docReturned, balance, depositValue, marketListValue);
}
}
