/*
 * Publishes the excise figures under string names and as C entry points. Each handler in the
 * anonymous namespace unpacks a call, runs the matching method and stores the result; the
 * registrars beside them are namespace constants, so they register the handlers during static
 * initialization. The C functions hold no logic and reach the handlers by name. A caller first
 * creates a context, passes its handle to the figures, and disposes of it at the end.
 */
#include "qvteleaccise/components/FunctionsByName.h"

#include "qvteleaccise/components/CTeleAcciseFunctions.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/WebServiceState.h"

namespace exciseparts {
namespace {

constexpr auto kInOut = CDataObjDescription::PARAM_INOUT;
// The compiler does not check this string against the class, so a rename of the class has to be
// repeated here.
constexpr const char* kContextClass = "CTeleAcciseFunctions";

void Create(CFunctionCall& call) {
    // No pointer is kept here: the object lives in the state list, and the returned handle is the
    // caller's only way to use it and later dispose of it.
    call.SetReturnHandle(AfxAddWebServiceStateObject(new CTeleAcciseFunctions));
}
const CFunctionRegistrar kCreate(
    CFunctionDescription("__TeleAcciseFunctions_Create").SetReturnsHandle(), &Create);

// Only our own objects: another library's object in the list is not ours to dispose of.
void Dispose(CFunctionCall& call) {
    const TbHandle state = call.GetContext();
    // The handle is looked up before the cast, and the cast gives null for another class. In
    // either case the removal is not tried and the result is false, as it is when the removal
    // itself fails.
    const bool ours = AfxExistWebServiceStateObject(state) &&
                      dynamic_cast<CTeleAcciseFunctions*>(CContextHandles::Find(state));
    call.Result<DataBool>() = ours && AfxRemoveWebServiceStateObject(state, true);
}
const CFunctionRegistrar kDispose(
    CFunctionDescription("__TeleAcciseFunctions_Dispose", DataBool()).SetContext(), &Dispose);

void Giacenza(CFunctionCall& call) {
    const auto* figures = call.Context<CTeleAcciseFunctions>(kContextClass);
    call.Result<DataQty>() = figures->OnRitornaGiacenzaAllaData(
        call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2));
}
// The order of the AddParam calls fixes the indexes 0, 1 and 2 that the handler reads, so the two
// must change together.
const CFunctionRegistrar kGiacenza(CFunctionDescription("__QVTeleAccise_RitornaGiacenzaAllaData",
                                                        DataQty())
                                       .SetContext()
                                       .AddParam("date", DataDate(), kInOut)
                                       .AddParam("registerType", DataStr(), kInOut)
                                       .AddParam("unitOfMeasure", DataStr(), kInOut),
                                   &Giacenza);

void Contrassegni(CFunctionCall& call) {
    const auto* figures = call.Context<CTeleAcciseFunctions>(kContextClass);
    // Type and cut are both strings: swapping indexes 1 and 2 would still compile, but would
    // filter each column by the other's value.
    call.Result<DataQty>() = figures->OnRitornaContrassegniAllaData(
        call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2));
}
const CFunctionRegistrar kContrassegni(
    CFunctionDescription("__QVTeleAccise_RitornaContrassegniAllaData", DataQty())
        .SetContext()
        .AddParam("date", DataDate(), kInOut)
        .AddParam("stripType", DataStr(), kInOut)
        .AddParam("stripCut", DataStr(), kInOut),
    &Contrassegni);

}  // namespace
}  // namespace exciseparts

extern "C" {

// The name passed on must match the registered one letter for letter, since the link is made at
// run time. Being noexcept, an exception that got this far would end the process, not unwind into
// the caller.
TB_EXPORT TbHandle __TeleAcciseFunctions_Create(TbWindow window) noexcept {
    return TbCallByName<TbHandle>("__TeleAcciseFunctions_Create", window);
}

TB_EXPORT bool __TeleAcciseFunctions_Dispose(TbWindow window, TbHandle context) noexcept {
    return TbCallByNameOn<bool>("__TeleAcciseFunctions_Dispose", window, context);
}

// All three arguments arrive as strings, the date too, though the handler reads it as a DataDate.
TB_EXPORT double __QVTeleAccise_RitornaGiacenzaAllaData(TbWindow window, TbHandle context,
                                                        TbString* date, TbString* registerType,
                                                        TbString* unitOfMeasure) noexcept {
    return TbCallByNameOn<double>("__QVTeleAccise_RitornaGiacenzaAllaData", window, context, date,
                                  registerType, unitOfMeasure);
}

TB_EXPORT double __QVTeleAccise_RitornaContrassegniAllaData(TbWindow window, TbHandle context,
                                                            TbString* date, TbString* stripType,
                                                            TbString* stripCut) noexcept {
    return TbCallByNameOn<double>("__QVTeleAccise_RitornaContrassegniAllaData", window, context,
                                  date, stripType, stripCut);
}
}
