/*
 * Ties the form of the default parameters to the one row the document supplies. The item, the
 * payment term and the accounting template are linked in pairs: a control that edits the code in
 * the row through a lookup, and a static control that shows the description from that lookup's
 * record.
 */
#include "vuvaradezovovuzoviv/documents/CVuvaradEzovovuzovivDefaultView.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/documents/DVuvaradEzovovuzovivDefault.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CVuvaradEzovovuzovivDefaultView, CMasterFormView)

void CVuvaradEzovovuzovivDefaultView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DVuvaradEzovovuzovivDefault*>(GetUiDocument());
    pacttables::TVuvaradEzovovuzovivDefault* row = document ? document->GetDefault() : nullptr;
    // No row means a document of another type or one without its defaults; the form is then left
    // without links, since the field addresses below are taken from the row.
    if (!row) return;
    erp::HKLItemsByGoodType* items = document->GetHKLItems();
    AddLink(IDC_DEF_ITEM, "QV_AgreementsDefault_ItemBudget", row, &row->ItemBudget,
            RUNTIME_CLASS(CStrEdit), items);
    // The description is not a column of the parameters: the record passed is the lookup's, so the
    // text follows what the lookup holds and is not edited here.
    AddLink(IDC_DEF_ITEM_DESCRI, "ItemBudgetDescription", items->GetRecord(),
            &items->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    erp::HKLPaymentTerms* terms = document->GetHKLPaymentTerms();
    AddLink(IDC_DEF_PYMT_TERM, "QV_AgreementsDefault_PymtTermBudget", row, &row->PymtTermBudget,
            RUNTIME_CLASS(CStrCombo), terms);
    AddLink(IDC_DEF_PYMT_TERM_DESCRI, "PymtTermBudgetDescription", terms->GetRecord(),
            &terms->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    erp::HKLAccountingTemplatesByTaxSign* templates = document->GetHKLTemplates();
    // The template, like the payment term, is chosen in a combo fed by its lookup, while the item
    // is typed in an edit.
    AddLink(IDC_DEF_TEMPLATE, "QV_AgreementsDefault_TemplateBudget", row, &row->TemplateBudget,
            RUNTIME_CLASS(CStrCombo), templates);
    AddLink(IDC_DEF_TEMPLATE_DESCRI, "TemplateBudgetDescription", templates->GetRecord(),
            &templates->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
}

}  // namespace pactforms
