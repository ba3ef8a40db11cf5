#include "qvserver/components/FunctionsByName.h"

#include "qvserver/components/CVuotiVenditeWoormFunction.h"
#include "qvserver/components/OnReturnNetPrice.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CApplicationErrorException.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/WebServiceState.h"

namespace hubparts {
namespace {

constexpr auto kInOut = CDataObjDescription::PARAM_INOUT;
constexpr const char* kValuationClass = "CVuotiVenditeWoormFunction";

void NetPrice(CFunctionCall& call) {
    call.Result<DataBool>() =
        OnReturnNetPrice(call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2),
                         call.Param<DataMon>(3), call.Param<DataStr>(4), call.Param<DataMon>(5),
                         call.Param<DataMon>(6));
}
const CFunctionRegistrar kNetPrice(CFunctionDescription("__OnReturnNetPrice", DataBool())
                                       .AddParam("date", DataDate(), kInOut)
                                       .AddParam("customer", DataStr(), kInOut)
                                       .AddParam("item", DataStr(), kInOut)
                                       .AddParam("unitValue", DataMon(), kInOut)
                                       .AddParam("discountFormula", DataStr(), kInOut)
                                       .AddParam("netPrice", DataMon(), kInOut)
                                       .AddParam("amount", DataMon(), kInOut),
                                   &NetPrice);

void CreateValuation(CFunctionCall& call) {
    call.SetReturnHandle(AfxAddWebServiceStateObject(new CVuotiVenditeWoormFunction));
}
const CFunctionRegistrar kCreate(
    CFunctionDescription("__VuotiStorageValuation_Create").SetReturnsHandle(), &CreateValuation);

// Only our own state objects: another library's object in the list is not ours to dispose of.
void DisposeValuation(CFunctionCall& call) {
    const TbHandle state = call.GetContext();
    const bool ours = AfxExistWebServiceStateObject(state) &&
                      dynamic_cast<CVuotiVenditeWoormFunction*>(CContextHandles::Find(state));
    call.Result<DataBool>() = ours && AfxRemoveWebServiceStateObject(state, true);
}
const CFunctionRegistrar kDispose(
    CFunctionDescription("__VuotiStorageValuation_Dispose", DataBool()).SetContext(),
    &DisposeValuation);

void OnHandByStorage(CFunctionCall& call) {
    auto* valuation = call.Context<CVuotiVenditeWoormFunction>(kValuationClass);
    call.Result<DataQty>() = valuation->OnHandToDateForStorage(
        call.Param<DataDate>(0), call.Param<DataInt>(1), call.Param<DataStr>(2),
        call.Param<DataStr>(3), call.Param<DataEnum>(4), call.Param<DataStr>(5));
    // A quantity that could not be read must not reach the caller as a true 0.
    if (valuation->LastCallFailed()) throw CApplicationErrorException(valuation->GetLastError());
}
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

TB_EXPORT bool __OnReturnNetPrice(TbWindow window, TbString* date, TbString* customer,
                                  TbString* item, double* unitValue, TbString* discountFormula,
                                  double* netPrice, double* amount) noexcept {
    return TbCallByName<bool>("__OnReturnNetPrice", window, date, customer, item, unitValue,
                              discountFormula, netPrice, amount);
}

TB_EXPORT TbHandle __VuotiStorageValuation_Create(TbWindow window) noexcept {
    return TbCallByName<TbHandle>("__VuotiStorageValuation_Create", window);
}

TB_EXPORT bool __VuotiStorageValuation_Dispose(TbWindow window, TbHandle state) noexcept {
    return TbCallByNameOn<bool>("__VuotiStorageValuation_Dispose", window, state);
}

TB_EXPORT double __VuotiVenditeValuation_OnHandToDateByStorage(TbWindow window, TbHandle state,
                                                               TbString* date, int* unused,
                                                               TbString* item, TbString* storage,
                                                               unsigned* specificatorType,
                                                               TbString* specificator) noexcept {
    return TbCallByNameOn<double>("__VuotiVenditeValuation_OnHandToDateByStorage", window, state,
                                  date, unused, item, storage, specificatorType, specificator);
}
}
