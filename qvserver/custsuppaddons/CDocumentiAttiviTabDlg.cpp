/*
 * Links the controls of the customer tab to the fields they show and edit. The tab reaches its
 * data through the client document attached to the customers document, which supplies the two side
 * records and the lookups. The loading-plan fields live elsewhere, in add-on fields on the
 * customer's options row, so they are linked by a separate step that falls back to disabled
 * controls. The channel and sub-channel combos are also handed the customer record, because they
 * filter their items by the level chosen above them.
 */
#include "qvserver/custsuppaddons/CDocumentiAttiviTabDlg.h"

#include <string>

#include "erp/core/DBTCustomerOptions.h"
#include "erp/core/DCustomers.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "qvserver/custsuppaddons/CDDocumentiAttivi.h"
#include "qvserver/custsuppaddons/CTipoCanaleEnumCombo.h"
#include "qvserver/custsuppaddons/CTipoSubCanaleEnumCombo.h"
#include "qvserver/custsuppaddons/CustSuppAddOnsIds.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubpartieshooks {

using hubtables::TActiveDoc;
using hubtables::TCustomerInfo;

IMPLEMENT_DYNCREATE(CDocumentiAttiviTabDlg, CTabDialog)

namespace {

// A linked control of a stored column is named after its table and column.
std::string LinkName(const char* table, const char* column) {
    // "QV_CustomerInfo" and "Monday" give "QV_CustomerInfo_Monday", a name by which a control can
    // also be looked up.
    return std::string(table) + "_" + column;
}

// Pairs a column name with a pointer to the member that holds it, so that one loop can link the
// seven days.
struct WeekdayControl {
    const char* column;
    DataEnum TCustomerInfo::*member;
};

// The order must stay Sunday to Saturday: the loop that links the days gives them consecutive
// control ids and takes no id from this table.
constexpr WeekdayControl kWeekdays[] = {
    {"Sunday", &TCustomerInfo::Sunday},     {"Monday", &TCustomerInfo::Monday},
    {"Tuesday", &TCustomerInfo::Tuesday},   {"Wednesday", &TCustomerInfo::Wednesday},
    {"Thursday", &TCustomerInfo::Thursday}, {"Friday", &TCustomerInfo::Friday},
    {"Saturday", &TCustomerInfo::Saturday},
};

// What it takes to put up a loading-plan control that has no data behind it.
struct LoadingPlanControl {
    UINT id;
    const char* name;
    const CRuntimeClass* controlClass;
};

// Read only when the loading plan is absent. Ids, names and classes must match the links at the
// end of LinkLoadingPlan, or the tab would differ between the two cases.
const LoadingPlanControl kLoadingPlanControls[] = {
    {IDC_VEHICLE_TURN, "Giro", RUNTIME_CLASS(CStrEdit)},
    {IDC_VEHICLE_TURN_DESCRIPTION, "VehicleTurn", RUNTIME_CLASS(CStrStatic)},
    {IDC_DELIVERY_DAY, "DeliveryDay", RUNTIME_CLASS(CEnumCombo)},
    {IDC_PART_OF_DAY, "PartOfDay", RUNTIME_CLASS(CEnumCombo)},
    {IDC_DISTANCE, "Distance", RUNTIME_CLASS(CQuantityEdit)},
};

}  // namespace

CDocumentiAttiviTabDlg::CDocumentiAttiviTabDlg()
    : CTabDialog("DocumentiAttivi", IDD_DOCUMENTI_ATTIVI) {}

// Goes from the document to its client document and on to the records, and gives up without
// linking anything when a step fails.
void CDocumentiAttiviTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* clientDoc = document ? dynamic_cast<CDDocumentiAttivi*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDDocumentiAttivi)))
                               : nullptr;
    if (!TB_ASSERT(clientDoc, "CDocumentiAttiviTabDlg::BuildDataControlLinks")) return;
    TCustomerInfo* info = clientDoc->GetCustomerInfo();
    TActiveDoc* active = clientDoc->GetActiveDoc();
    // The links below take the addresses of members of both records, so neither may be null from
    // here on.
    if (!info || !active) return;
    const char* activeTable = TActiveDoc::GetStaticName();
    const char* infoTable = TCustomerInfo::GetStaticName();

    // Each flag is linked by itself; that only one of the three stays ticked is the client
    // document's work, not the controls'.
    AddLink(IDC_ACTIVE_DDN, LinkName(activeTable, "ActiveDDN"), active, &active->ActiveDDN,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_ACTIVE_ACC_INVOICE, LinkName(activeTable, "ActiveAccInvoice"), active,
            &active->ActiveAccInvoice, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_ACTIVE_RECEIPT, LinkName(activeTable, "ActiveReceipt"), active,
            &active->ActiveReceipt, RUNTIME_CLASS(CBoolButton));
    erp::HKLChartOfAccountsByAccountType* account = clientDoc->GetAccountLink();
    AddLink(IDC_DEPOSIT_OFFSET, LinkName(infoTable, "DepositOffset"), info, &info->DepositOffset,
            RUNTIME_CLASS(CStrEdit), account);
    // The description belongs to the record of the lookup, not to a stored row, hence the null
    // record in the link. Without a lookup the offset is still linked, but its description is not.
    if (account && account->GetRecord())
        AddLink(IDC_DEPOSIT_OFFSET_DESCRIPTION, "OffsetCauzioni", nullptr,
                &account->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_DISABLE_DEPOSIT, LinkName(infoTable, "DisableDeposit"), info, &info->DisableDeposit,
            RUNTIME_CLASS(CBoolButton));
    // Sunday takes 41249 and each following day the next id, up to 41255 for Saturday.
    UINT id = IDC_SUNDAY;
    for (const WeekdayControl& day : kWeekdays)
        AddLink(id++, LinkName(infoTable, day.column), info, &(info->*day.member),
                RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_DISABLE_BUDGET, LinkName(infoTable, "DisableBudget"), info, &info->DisableBudget,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_IS_BANDS, LinkName(infoTable, "IsBands"), info, &info->IsBands,
            RUNTIME_CLASS(CBoolButton));

    // Not built: the gross figure of the agreements is always computed the same way.
    if (CParsedCtrl* gross =
            AddLink(IDC_GROSS_PFA, "CalcolaPFALordo", nullptr, nullptr, RUNTIME_CLASS(CBoolButton)))
        gross->EnableWindow(false);

    LinkLoadingPlan(*clientDoc);

    AddLink(IDC_MACRO_CANALE, LinkName(infoTable, "MacroCanale"), info, &info->MacroCanale,
            RUNTIME_CLASS(CEnumCombo));
    // The combo is made from its runtime class, so the record can only be given to it afterwards;
    // until then its filter refuses every item. The cast also covers a link that returned null.
    if (auto* canale = dynamic_cast<CTipoCanaleEnumCombo*>(
            AddLink(IDC_CANALE, LinkName(infoTable, "Canale"), info, &info->Canale,
                    RUNTIME_CLASS(CTipoCanaleEnumCombo))))
        canale->SetCustomerInfo(info);
    if (auto* subCanale = dynamic_cast<CTipoSubCanaleEnumCombo*>(
            AddLink(IDC_SUB_CANALE, LinkName(infoTable, "SubCanale"), info, &info->SubCanale,
                    RUNTIME_CLASS(CTipoSubCanaleEnumCombo))))
        subCanale->SetCustomerInfo(info);
}

// Looks for the add-on fields through the customers document, its options block and the options
// row. A gap anywhere in that chain leaves the plan null and leads to the same fallback as a
// missing turn lookup.
void CDocumentiAttiviTabDlg::LinkLoadingPlan(CDDocumentiAttivi& clientDoc) {
    auto* customers = dynamic_cast<erp::DCustomers*>(clientDoc.GetMasterDocument());
    const erp::DBTCustomerOptions* optionsDbt =
        customers ? customers->GetCustomerOptionsDBT() : nullptr;
    erp::TCustSuppCustomerOptions* options = optionsDbt ? optionsDbt->GetOptions() : nullptr;
    auto* plan = options ? AddOnFieldsOf<haultables::TCustomerOptAddOn>(options) : nullptr;
    haultables::HKLTurns* turns = clientDoc.GetTurnLink();
    if (!plan || !turns) {
        // Without the loading-plan module the controls are there, but nothing to edit.
        for (const LoadingPlanControl& c : kLoadingPlanControls)
            if (CParsedCtrl* control = AddLink(c.id, c.name, nullptr, nullptr, c.controlClass))
                control->EnableWindow(false);
        // Leaving here keeps the same ids from being linked a second time below.
        return;
    }
    AddLink(IDC_VEHICLE_TURN, "Giro", nullptr, &plan->VehicleTurn, RUNTIME_CLASS(CStrEdit), turns);
    // The text comes from the record of the turn lookup: typing T1 shows the description of that
    // turn.
    if (turns->GetRecord())
        AddLink(IDC_VEHICLE_TURN_DESCRIPTION, "VehicleTurn", nullptr,
                &turns->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_DELIVERY_DAY, "DeliveryDay", nullptr, &plan->DeliveryDay,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_PART_OF_DAY, "PartOfDay", nullptr, &plan->PartOfDay, RUNTIME_CLASS(CEnumCombo));
    // Linked with the row that stores it: the distance takes the range every distance takes.
    AddLink(IDC_DISTANCE, "Distance", options, &plan->Distance, RUNTIME_CLASS(CQuantityEdit));
}

}  // namespace hubpartieshooks
