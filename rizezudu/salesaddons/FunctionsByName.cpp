/*
 * Makes two functions of the contract hook callable by name and prints the contract report through
 * them. A registered function finds the hook through the call's context document and passes its
 * parameters by position to the hook's method. The exported C functions only forward to the call
 * by name, so a C caller and the report go through the same context check. The registrars and the
 * report registration are namespace-scope objects: they act when the library is loaded, with no
 * explicit call.
 */
#include "rizezudu/salesaddons/FunctionsByName.h"

#include <string>

#include "rizezudu/salesaddons/CDVenditaContratto.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/ReportRunner.h"

namespace lendsaleshooks {
namespace {

constexpr const char* kContractClass = "CDVenditaContratto";
constexpr const char* kRitornaContratto = "__CDVenditaContratto_RitornaContratto";
constexpr const char* kRitornaContractID = "__CDVenditaContratto_RitornaContractID";

// A document without the contract hook is no context of these functions either.
const CDVenditaContratto& ContractHookOf(const CFunctionCall& call) {
    const auto* document = call.Context<CAbstractFormDoc>(kContractClass);
    const auto* hook = dynamic_cast<const CDVenditaContratto*>(
        document->GetClientDoc(RUNTIME_CLASS(CDVenditaContratto)));
    // Naming the hook's class makes a document of another kind fail with the text the header
    // promises, "Invalid context object: CDVenditaContratto".
    if (!hook) AfxThrowInvalidContext(kContractClass);
    return *hook;
}

void RitornaContratto(CFunctionCall& call) {
    // The positions must follow the AddParam order below: 0 is the contract number, 1 to 3 the
    // dates, 4 the total, 5 and 6 the flags, 7 the notes.
    call.Result<DataBool>() = ContractHookOf(call).RitornaContratto(
        call.Param<DataStr>(0), call.Param<DataDate>(1), call.Param<DataDate>(2),
        call.Param<DataDate>(3), call.Param<DataMon>(4), call.Param<DataBool>(5),
        call.Param<DataBool>(6), call.Param<DataStr>(7));
}
// The parameters are in-out, so what a caller passes in is still there when the note has no
// contract to fill it.
const CFunctionRegistrar kRitornaContrattoFunction(
    CFunctionDescription(kRitornaContratto, DataBool())
        .SetContext()
        .AddParam("ContractNo", DataStr(), CDataObjDescription::PARAM_INOUT)
        .AddParam("ContractDate", DataDate(), CDataObjDescription::PARAM_INOUT)
        .AddParam("ExpirationDate", DataDate(), CDataObjDescription::PARAM_INOUT)
        .AddParam("ReturnDate", DataDate(), CDataObjDescription::PARAM_INOUT)
        .AddParam("TotContract", DataMon(), CDataObjDescription::PARAM_INOUT)
        .AddParam("IsRendered", DataBool(), CDataObjDescription::PARAM_INOUT)
        .AddParam("IsDisabled", DataBool(), CDataObjDescription::PARAM_INOUT)
        .AddParam("Notes", DataStr(), CDataObjDescription::PARAM_INOUT),
    &RitornaContratto);

void RitornaContractID(CFunctionCall& call) {
    call.Result<DataLng>() = ContractHookOf(call).RitornaContractID();
}
const CFunctionRegistrar kRitornaContractIDFunction(
    CFunctionDescription(kRitornaContractID, DataLng()).SetContext(), &RitornaContractID);

// The contract report reads the note's contract through the two functions, as the report
// engine would, and writes what it shows.
void ContrattoRizezuduReport(ReportRun& run) {
    const auto* caller = dynamic_cast<const CBaseDocument*>(run.caller);
    // Handle 0 stands for no document; the functions' context check refuses it.
    const TbHandle document = caller ? caller->GetContextHandle() : 0;
    CFunctionCall contract(kRitornaContratto, TB_NO_WINDOW, document);
    contract.Run();
    CFunctionCall id(kRitornaContractID, TB_NO_WINDOW, document);
    id.Run();
    // Labels are matched to parameters by index, so a parameter added to the function needs its
    // label here at the same place; the loop below runs to the parameter count.
    const char* labels[] = {"ContractNo",  "ContractDate", "ExpirationDate", "ReturnDate",
                            "TotContract", "IsRendered",   "IsDisabled",     "Notes"};
    run.output.push_back("Contract_Id: " + id.GetReturnValue().Str());
    for (int i = 0; i < contract.GetParamCount(); ++i)
        run.output.push_back(std::string(labels[i]) + ": " + contract.GetParam(i).Str());
}

// The report's definition lives while the library is loaded.
struct ReportRegistration {
    static constexpr const char* kReport = "Report.Calicore.Rizezudu.ContrattoRizezudu";
    ReportRegistration() { CReportRunner::Get().RegisterReport(kReport, &ContrattoRizezuduReport); }
    // The runner is given the address of a function in this library, so the name has to be
    // withdrawn before that code is unloaded.
    ~ReportRegistration() { CReportRunner::Get().UnregisterReport(kReport); }
};
const ReportRegistration kContractReportDefinition;

}  // namespace
}  // namespace lendsaleshooks

extern "C" {

TB_EXPORT bool __CDVenditaContratto_RitornaContratto(TbWindow window, TbHandle document,
                                                     TbString* ContractNo, TbString* ContractDate,
                                                     TbString* ExpirationDate, TbString* ReturnDate,
                                                     double* TotContract, bool* IsRendered,
                                                     bool* IsDisabled, TbString* Notes) noexcept {
    // The literal must stay equal to kRitornaContratto, as the registrar files the function under
    // that name.
    return TbCallByNameOn<bool>("__CDVenditaContratto_RitornaContratto", window, document,
                                ContractNo, ContractDate, ExpirationDate, ReturnDate, TotContract,
                                IsRendered, IsDisabled, Notes);
}

TB_EXPORT long __CDVenditaContratto_RitornaContractID(TbWindow window, TbHandle document) noexcept {
    // A result of 0 covers both a note without a contract and a handle without the hook; the error
    // text tells the second case.
    return TbCallByNameOn<long>("__CDVenditaContratto_RitornaContractID", window, document);
}
}
