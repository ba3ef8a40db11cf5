/*
 * Makes the reports of the empties grid, the net price calculation and the stock valuation
 * callable by name, both from report scripts and from plain C callers. Each function comes in
 * three pieces: a handler that works on a CFunctionCall, a registrar that ties a name and a
 * parameter list to it, and an extern "C" entry that forwards under the same name. Arguments
 * travel by position, so the three must agree on name, order and types. The grid functions find
 * their grid through the context document; the valuation lives behind a handle that is created
 * first, then queried, then disposed of.
 */
#include "qvserver/components/FunctionsByName.h"

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/CVuotiVenditeWoormFunction.h"
#include "qvserver/components/OnReturnNetPrice.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CApplicationErrorException.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/WebServiceState.h"

namespace hubparts {
namespace {

// Marks the parameters that the C entries take as pointers; the grid functions' row, taken by
// value, goes without it.
constexpr auto kInOut = CDataObjDescription::PARAM_INOUT;
constexpr const char* kValuationClass = "CVuotiVenditeWoormFunction";
constexpr const char* kGridClass = "CDGrigliaVuoti";

// The empties grid of the context document; null for a document that carries none, which
// answers as a grid without rows: FALSE, the empty date, the arguments as they came.
CDGrigliaVuoti* GridOf(CFunctionCall& call) {
    // The handle in the context is the document's, not the grid's: the grid is looked up among the
    // document's client documents by its runtime class. A null from that look-up passes through
    // dynamic_cast as null, which is what the handlers test for.
    const auto* document = call.Context<CAbstractFormDoc>(kGridClass);
    return dynamic_cast<CDGrigliaVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)));
}

// The numbers given to Param are the places of the AddParam calls in the registrar below, counted
// from 0: row is 0, container 1, the three quantities 2 to 4, the two values 5 and 6.
void RapportoVuoti(CFunctionCall& call) {
    CDGrigliaVuoti* grid = GridOf(call);
    if (!grid) return;
    call.Result<DataBool>() =
        grid->RapportoVuoti(call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataQty>(2),
                            call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataMon>(5),
                            call.Param<DataMon>(6));
}
// Nothing here calls the handler directly: constructing this object at namespace scope is what
// binds the name to it. The DataBool in the description is the type of the result, so it has to be
// the one the handler asks Result for.
const CFunctionRegistrar kRapportoVuoti(CFunctionDescription("__CDGrigliaVuoti_RapportoVuoti",
                                                             DataBool())
                                            .SetContext()
                                            .AddParam("row", DataInt())
                                            .AddParam("container", DataStr(), kInOut)
                                            .AddParam("delivered", DataQty(), kInOut)
                                            .AddParam("returned", DataQty(), kInOut)
                                            .AddParam("balance", DataQty(), kInOut)
                                            .AddParam("depositValue", DataMon(), kInOut)
                                            .AddParam("marketListValue", DataMon(), kInOut),
                                        &RapportoVuoti);

// The description at position 2 moves everything after it one place on from RapportoVuoti:
// quantities at 3 to 5, values at 6 and 7.
void RapportoVuotiPlus(CFunctionCall& call) {
    CDGrigliaVuoti* grid = GridOf(call);
    if (!grid) return;
    call.Result<DataBool>() = grid->RapportoVuotiPlus(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataMon>(6), call.Param<DataMon>(7));
}
const CFunctionRegistrar kRapportoVuotiPlus(
    CFunctionDescription("__CDGrigliaVuoti_RapportoVuotiPlus", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("delivered", DataQty(), kInOut)
        .AddParam("returned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut)
        .AddParam("depositValue", DataMon(), kInOut)
        .AddParam("marketListValue", DataMon(), kInOut),
    &RapportoVuotiPlus);

// Takes nothing but the context. Without a grid the result is left alone, which is the empty date
// the registrar below describes.
void RitornaDataRiferimento(CFunctionCall& call) {
    if (CDGrigliaVuoti* grid = GridOf(call))
        call.Result<DataDate>() = grid->RitornaDataRiferimento();
}
const CFunctionRegistrar kRitornaDataRiferimento(
    CFunctionDescription("__CDGrigliaVuoti_RitornaDataRiferimento", DataDate()).SetContext(),
    &RitornaDataRiferimento);

// Positions 3 to 6 are all quantities: inventory, delivered, returned, balance. As they share one
// type, two of them swapped here or in the registrar would still compile and only show as wrong
// figures.
void RapportoVuotiInStorageCustomer(CFunctionCall& call) {
    CDGrigliaVuoti* grid = GridOf(call);
    if (!grid) return;
    call.Result<DataBool>() = grid->RapportoVuotiInStorageCustomer(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataQty>(6));
}
const CFunctionRegistrar kRapportoVuotiInStorageCustomer(
    CFunctionDescription("__CDGrigliaVuoti_RapportoVuotiInStorageCustomer", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("inventory", DataQty(), kInOut)
        .AddParam("delivered", DataQty(), kInOut)
        .AddParam("returned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut),
    &RapportoVuotiInStorageCustomer);

// The document's own delivered and returned quantities sit at 6 and 7, ahead of the balance. The
// balance is therefore at 8 here, while RapportoVuotiInStorageCustomer has it at 6; the two values
// follow at 9 and 10.
void RapportoVuotiConStorico(CFunctionCall& call) {
    CDGrigliaVuoti* grid = GridOf(call);
    if (!grid) return;
    call.Result<DataBool>() = grid->RapportoVuotiConStorico(
        call.Param<DataInt>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
        call.Param<DataQty>(3), call.Param<DataQty>(4), call.Param<DataQty>(5),
        call.Param<DataQty>(6), call.Param<DataQty>(7), call.Param<DataQty>(8),
        call.Param<DataMon>(9), call.Param<DataMon>(10));
}
const CFunctionRegistrar kRapportoVuotiConStorico(
    CFunctionDescription("__CDGrigliaVuoti_RapportoVuotiConStorico", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), kInOut)
        .AddParam("description", DataStr(), kInOut)
        .AddParam("inventory", DataQty(), kInOut)
        .AddParam("delivered", DataQty(), kInOut)
        .AddParam("returned", DataQty(), kInOut)
        .AddParam("docDelivered", DataQty(), kInOut)
        .AddParam("docReturned", DataQty(), kInOut)
        .AddParam("balance", DataQty(), kInOut)
        .AddParam("depositValue", DataMon(), kInOut)
        .AddParam("marketListValue", DataMon(), kInOut),
    &RapportoVuotiConStorico);

// FALSE can mean that the document carries no grid as well as that the grid's own DoPrintPDF
// answered so; the caller can't tell the two apart.
void DoPrintPDF(CFunctionCall& call) {
    if (CDGrigliaVuoti* grid = GridOf(call)) call.Result<DataBool>() = grid->DoPrintPDF();
}
const CFunctionRegistrar kDoPrintPDF(
    CFunctionDescription("__CDGrigliaVuoti_DoPrintPDF", DataBool()).SetContext(), &DoPrintPDF);

// Works from its arguments alone, with no document behind it. The discount formula at 4 stands
// between the unit value at 3 and the net price and amount at 5 and 6.
void NetPrice(CFunctionCall& call) {
    call.Result<DataBool>() =
        OnReturnNetPrice(call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
                         call.Param<DataMon>(3), call.Param<DataStr>(4), call.Param<DataMon>(5),
                         call.Param<DataMon>(6));
}
// Has no SetContext, unlike the grid functions, and its C entry accordingly goes through
// TbCallByName, which is given no handle.
const CFunctionRegistrar kNetPrice(CFunctionDescription("__OnReturnNetPrice", DataBool())
                                       .AddParam("date", DataDate(), kInOut)
                                       .AddParam("customer", DataStr(), kInOut)
                                       .AddParam("item", DataStr(), kInOut)
                                       .AddParam("unitValue", DataMon(), kInOut)
                                       .AddParam("discountFormula", DataStr(), kInOut)
                                       .AddParam("netPrice", DataMon(), kInOut)
                                       .AddParam("amount", DataMon(), kInOut),
                                   &NetPrice);

// The new object goes straight into the list of state objects and no pointer to it is kept here.
// The handle returned is the caller's one way back to it, both for the quantity and for the
// disposal.
void CreateValuation(CFunctionCall& call) {
    call.SetReturnHandle(AfxAddWebServiceStateObject(new CVuotiVenditeWoormFunction));
}
// The result is a handle and not a data object, so SetReturnsHandle stands where the other
// descriptions give a default value, and the handler answers with SetReturnHandle instead of
// Result.
const CFunctionRegistrar kCreate(
    CFunctionDescription("__VuotiStorageValuation_Create").SetReturnsHandle(), &CreateValuation);

// Only our own state objects: another library's object in the list is not ours to dispose of.
void DisposeValuation(CFunctionCall& call) {
    // Taken as a bare handle, since its type is still to be checked: one that isn't ours has to
    // end in a FALSE result.
    const TbHandle state = call.GetContext();
    // The order matters: the handle is looked up and cast only once it is known to be in the list.
    // An object of another class casts to null and so counts as not ours.
    const bool ours = AfxExistWebServiceStateObject(state) &&
                      dynamic_cast<CVuotiVenditeWoormFunction*>(CContextHandles::Find(state));
    // The removal runs only when the handle is ours; otherwise the && stops before it, the list
    // stays as it was and the result is FALSE.
    call.Result<DataBool>() = ours && AfxRemoveWebServiceStateObject(state, true);
}
const CFunctionRegistrar kDispose(
    CFunctionDescription("__VuotiStorageValuation_Dispose", DataBool()).SetContext(),
    &DisposeValuation);

// Here the context is the valuation object itself, by the handle that
// __VuotiStorageValuation_Create returned, and not a document. The failure is asked of the same
// object right after the quantity, so no other call on it may come between the two.
void OnHandByStorage(CFunctionCall& call) {
    auto* valuation = call.Context<CVuotiVenditeWoormFunction>(kValuationClass);
    // The argument at 1 is called "unused" in the description but is still passed on and holds its
    // place: without it item, storage, specificatorType and specificator would move from 2 to 5
    // down to 1 to 4, and callers of the C entry would no longer match.
    call.Result<DataQty>() = valuation->OnHandToDateForStorage(
        call.Param<DataDate>(0), call.Param<DataInt>(1), call.Param<DataStr>(2),
        call.Param<DataStr>(3), call.Param<DataEnum>(4), call.Param<DataStr>(5));
    // A quantity that could not be read must not reach the caller as a true 0.
    if (valuation->LastCallFailed()) throw CApplicationErrorException(valuation->GetLastError());
}
// The name begins with __VuotiVenditeValuation, while creation and disposal begin with
// __VuotiStorageValuation; all three work on the same class. Callers find the function by this
// exact text, so the prefixes can't be evened out here alone.
const CFunctionRegistrar kOnHand(
    CFunctionDescription("__VuotiVenditeValuation_OnHandToDateByStorage", DataQty())
        .SetContext()
        .AddParam("date", DataDate(), kInOut)
        .AddParam("unused", DataInt(), kInOut)
        .AddParam("item", DataStr(), kInOut)
        .AddParam("storage", DataStr(), kInOut)
        .AddParam("specificatorType", DataEnum(), kInOut)
        .AddParam("specificator", DataStr(), kInOut),
    &OnHandByStorage);

}  // namespace
}  // namespace hubparts

extern "C" {

// The entries have C linkage, so they can't be overloaded and each variant needs a name of its
// own. They are noexcept as well: an exception that got out of one would end the process.
// Quantities and values cross as double, texts as TbString.
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuoti(TbWindow window, TbHandle document, int row,
                                              TbString* container, double* delivered,
                                              double* returned, double* balance,
                                              double* depositValue,
                                              double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuoti_RapportoVuoti", window, document, row, container,
                                delivered, returned, balance, depositValue, marketListValue);
}

TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiPlus(TbWindow window, TbHandle document, int row,
                                                  TbString* container, TbString* description,
                                                  double* delivered, double* returned,
                                                  double* balance, double* depositValue,
                                                  double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuoti_RapportoVuotiPlus", window, document, row,
                                container, description, delivered, returned, balance, depositValue,
                                marketListValue);
}

// The handler's DataDate reaches a C caller as text, in a TbString.
TB_EXPORT TbString __CDGrigliaVuoti_RitornaDataRiferimento(TbWindow window,
                                                           TbHandle document) noexcept {
    return TbCallByNameOn<TbString>("__CDGrigliaVuoti_RitornaDataRiferimento", window, document);
}

TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiInStorageCustomer(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* inventory, double* delivered, double* returned, double* balance) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuoti_RapportoVuotiInStorageCustomer", window, document,
                                row, container, description, inventory, delivered, returned,
                                balance);
}

// Eight double pointers in a row, which the compiler can't tell apart: their order has to follow
// the AddParam calls of the registrar, with docDelivered and docReturned before balance.
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiConStorico(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* inventory, double* delivered, double* returned, double* docDelivered,
    double* docReturned, double* balance, double* depositValue, double* marketListValue) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuoti_RapportoVuotiConStorico", window, document, row,
                                container, description, inventory, delivered, returned,
                                docDelivered, docReturned, balance, depositValue, marketListValue);
}

TB_EXPORT bool __CDGrigliaVuoti_DoPrintPDF(TbWindow window, TbHandle document) noexcept {
    return TbCallByNameOn<bool>("__CDGrigliaVuoti_DoPrintPDF", window, document);
}

// The date comes in as text, where the handler reads a DataDate at position 0.
TB_EXPORT bool __OnReturnNetPrice(TbWindow window, TbString* date, TbString* customer,
                                  TbString* item, double* unitValue, TbString* discountFormula,
                                  double* netPrice, double* amount) noexcept {
    return TbCallByName<bool>("__OnReturnNetPrice", window, date, customer, item, unitValue,
                              discountFormula, netPrice, amount);
}

// The handle returned is the one to pass as state to the two entries below.
TB_EXPORT TbHandle __VuotiStorageValuation_Create(TbWindow window) noexcept {
    return TbCallByName<TbHandle>("__VuotiStorageValuation_Create", window);
}

TB_EXPORT bool __VuotiStorageValuation_Dispose(TbWindow window, TbHandle state) noexcept {
    return TbCallByNameOn<bool>("__VuotiStorageValuation_Dispose", window, state);
}

// The DataEnum of the description crosses as a pointer to unsigned, and the date as text.
TB_EXPORT double __VuotiVenditeValuation_OnHandToDateByStorage(TbWindow window, TbHandle state,
                                                               TbString* date, int* unused,
                                                               TbString* item, TbString* storage,
                                                               unsigned* specificatorType,
                                                               TbString* specificator) noexcept {
    return TbCallByNameOn<double>("__VuotiVenditeValuation_OnHandToDateByStorage", window, state,
                                  date, unused, item, storage, specificatorType, specificator);
}
}
