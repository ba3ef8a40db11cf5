/*
 * Looks up accounting templates by code or description. OnDefineQuery lays out the query and
 * OnPrepareQuery fills in its values for each search, so the two must agree on the kind of
 * condition they name.
 */
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLAccountingTemplatesByTaxSign, HotKeyLink)

// No document of the stand-in keeps them yet: the namespace is the one the host opens.
HKLAccountingTemplatesByTaxSign::HKLAccountingTemplatesByTaxSign()
    : HotKeyLink(RUNTIME_CLASS(TAccountingTemplates),
                 "ERP.Accounting.Documents.AccountingTemplates") {
    // Asks that a template exist for the value; the chart of accounts link makes no such call in
    // its constructor.
    MustExistData(true);
}

TAccountingTemplates* HKLAccountingTemplatesByTaxSign::GetRecord() const {
    return RecordAs<TAccountingTemplates>("HKLAccountingTemplatesByTaxSign::GetRecord");
}

// The template's code is the field the link stands for; null when there is no record.
DataObj* HKLAccountingTemplatesByTaxSign::GetDataObj() const {
    TAccountingTemplates* rec = GetRecord();
    return rec ? &rec->Template : nullptr;
}

void HKLAccountingTemplatesByTaxSign::OnDefineQuery(SelectionType selectionType) {
    TAccountingTemplates* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // NO_CONDITION has to match the argument given in OnPrepareQuery.
    DefineCodeQuery(rec->Template, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLAccountingTemplatesByTaxSign::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLAccountingTemplatesByTaxSign::OnPrepareQuery");
}

}  // namespace erp
