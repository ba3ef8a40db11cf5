/*
 * Binds the deposit and excise settings to the controls of their tab. The constructor registers
 * which document rule runs when certain check boxes change, and BuildDataControlLinks later ties
 * the controls to the fields of the parameters record. Codes that have a lookup are linked in
 * pairs: the code field first, then a description fed by the same lookup.
 */
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultCauzioniTabDlg.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CVodezAzeduvazDefaultCauzioniTabDlg, ParametersTab)

CVodezAzeduvazDefaultCauzioniTabDlg::CVodezAzeduvazDefaultCauzioniTabDlg()
    : ParametersTab("Default Cauzioni", IDD_DEFAULT_CAUZIONI, _TB("Cauzioni/Accisa")) {
    // Each rule is a method of the parameters document, given as a member pointer, so the tab
    // itself holds no logic. The ids must be those of the check boxes linked below, or a change
    // would not reach its rule.
    RunRuleOnChange(IDC_DISABLE_DEPOSIT, &DVodezAzeduvazDefault::DoDisattivaCauzioni);
    RunRuleOnChange(IDC_DISABLE_INLAND_DUTY, &DVodezAzeduvazDefault::DoDisattivaAccisa);
    RunRuleOnChange(IDC_CALC_DEPOSIT_STAMPS, &DVodezAzeduvazDefault::DoAttivaSpeseBollo);
}

// The accounting template of the excise is a plain code until the host offers its lookup.
void CVodezAzeduvazDefaultCauzioniTabDlg::BuildDataControlLinks() {
    DVodezAzeduvazDefault* document = GetParametersDoc();
    cratestables::TVodezAzeduvazDefault* r = GetParameters();
    // The document is used below without a test of its own, so a record here must imply a
    // document.
    if (!r) return;
    // The control classes are named once here because many of the links share them.
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    const CRuntimeClass* money = RUNTIME_CLASS(CMoneyEdit);
    LinkColumn(*this, IDC_DISABLE_DEPOSIT, r, r->DisableDeposit, check);
    LinkColumn(*this, IDC_PRINT_DEPOSIT_LINE, r, r->PrintDepositLine, check);
    LinkColumn(*this, IDC_DEPOSIT_STATISTICS, r, r->DepositStatistics, check);
    LinkColumn(*this, IDC_AUTOMATIC_DEPOSIT, r, r->AutomaticDeposit, check);
    LinkColumn(*this, IDC_DISABLE_MSG_DEPOSIT, r, r->DisableMsgDeposit, check);
    LinkColumn(*this, IDC_CALC_DEPOSIT_STAMPS, r, r->CalcDepositStamps, check);
    // The same lookup goes to the code and to its description, so the text shown belongs to the
    // item that the code selects.
    LinkColumn(*this, IDC_DEPOSIT_ITEM, r, r->DepositItem, RUNTIME_CLASS(CStrEdit),
               document->GetDepositItemLookup());
    LinkDescription(IDC_DEPOSIT_ITEM_DESCRIPTION, "ItemCauzioni", document->GetDepositItemLookup());
    LinkColumn(*this, IDC_DEPOSIT_STAMPS_CHARGES, r, r->DepositStampsCharges, money);
    LinkColumn(*this, IDC_CREDIT_AMOUNT, r, r->CreditAmount, money);
    LinkColumn(*this, IDC_DEBIT_AMOUNT, r, r->DebitAmount, money);
    // The offset of the stamps has its own lookup, apart from those of the two items, so searching
    // one code leaves the descriptions of the others alone.
    LinkColumn(*this, IDC_OFFSET_STAMPS, r, r->OffsetStamps, RUNTIME_CLASS(CStrEdit),
               document->GetOffsetStampsLookup());
    LinkDescription(IDC_OFFSET_STAMPS_DESCRIPTION, "OffsetStampsDescription",
                    document->GetOffsetStampsLookup());
    LinkColumn(*this, IDC_EDIT_INLAND_DUTY, r, r->EditInlandDuty, check);
    LinkColumn(*this, IDC_DISABLE_INLAND_DUTY, r, r->DisableInlandDuty, check);
    LinkColumn(*this, IDC_INLAND_DUTY_ITEM, r, r->InlandDutyItem, RUNTIME_CLASS(CStrEdit),
               document->GetInlandDutyItemLookup());
    LinkDescription(IDC_INLAND_DUTY_ITEM_DESCRIPTION, "InlandDutyItemDescription",
                    document->GetInlandDutyItemLookup());
    // The template is the one code on this tab shown in a combo; the other codes use a plain edit
    // control.
    LinkColumn(*this, IDC_INLAND_DUTY_TEMPLATE, r, r->InlandDutyTemplate, RUNTIME_CLASS(CStrCombo),
               document->GetInlandDutyTemplateLookup());
    LinkDescription(IDC_INLAND_DUTY_TEMPLATE_DESCRIPTION, "InlandDutyTemplateDescription",
                    document->GetInlandDutyTemplateLookup());
}

}  // namespace cratesforms
