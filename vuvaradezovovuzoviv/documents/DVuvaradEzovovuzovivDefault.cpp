/*
 * Shows the single parameters row with lookups for its item, payment terms and accounting
 * template. OnInitDocument strips the toolbar, OnAttachData creates the lookups and the master
 * block, and OnPrepareAuxData then aligns each lookup with the row, so it relies on OnAttachData
 * having run.
 */
#include "vuvaradezovovuzoviv/documents/DVuvaradEzovovuzovivDefault.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgeneric/SourceStrings.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(DVuvaradEzovovuzovivDefault, CAbstractFormDoc)

DVuvaradEzovovuzovivDefault::DVuvaradEzovovuzovivDefault() {
    SetOnlyOneRecord(true);
}

// Defaulted here and not in the header, where the template lookup is only forward declared: the
// unique_ptr needs the complete type to delete it.
DVuvaradEzovovuzovivDefault::~DVuvaradEzovovuzovivDefault() = default;

bool DVuvaradEzovovuzovivDefault::OnInitDocument() {
    // Zero entries in the list stand for no button and are skipped.
    for (const UINT id : kRemovedButtons)
        if (id != 0) DeleteButton(id);
    return true;
}

bool DVuvaradEzovovuzovivDefault::OnAttachData() {
    SetFormTitle(_TB("Parametri Accordi Contrattuali"));
    SetOnlyOneRecord(true);
    m_pHKLItems = new erp::HKLItemsByGoodType;
    m_pHKLItems->SetGoodType(1);
    m_pHKLPaymentTerms = new erp::HKLPaymentTerms;
    m_pHKLTemplates = std::make_unique<erp::HKLAccountingTemplatesByTaxSign>();
    // The casts to the common base let the three different lookup types share one list.
    for (HotKeyLink* lookup :
         {static_cast<HotKeyLink*>(m_pHKLItems), static_cast<HotKeyLink*>(m_pHKLPaymentTerms),
          static_cast<HotKeyLink*>(m_pHKLTemplates.get())}) {
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
    }
    AttachHotLink(m_pHKLItems);
    AttachHotLink(m_pHKLPaymentTerms);
    Attach(new DBTVuvaradEzovovuzovivDefault(this));
    return true;
}

bool DVuvaradEzovovuzovivDefault::OnPrepareAuxData() {
    pacttables::TVuvaradEzovovuzovivDefault* row = GetDefault();
    if (!row) return true;
    m_pHKLItems->FindRecord(&row->ItemBudget);
    m_pHKLPaymentTerms->FindRecord(&row->PymtTermBudget);
    m_pHKLTemplates->FindRecord(&row->TemplateBudget);
    return true;
}

pacttables::TVuvaradEzovovuzovivDefault* DVuvaradEzovovuzovivDefault::GetDefault() const {
    auto* master = dynamic_cast<DBTVuvaradEzovovuzovivDefault*>(GetMaster());
    return master ? master->GetDefault() : nullptr;
}

}  // namespace pactforms
