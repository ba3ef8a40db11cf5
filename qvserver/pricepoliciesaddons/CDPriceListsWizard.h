#pragma once
// The excise option of the host's price-list wizard: whether the prices of excise items
// include the excise, recorded on each price-list row the wizard processes.
#include <memory>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class PriceListsWizard;
class TItemsPriceLists;
class TUItemsPriceLists;
}  // namespace erp

namespace hubpricinghooks {

constexpr UINT IDC_IS_INLAND_DUTY = 41431;

class TB_EXPORT CDPriceListsWizard : public CClientDoc {
    DECLARE_DYNCREATE(CDPriceListsWizard)
public:
    CDPriceListsWizard();
    ~CDPriceListsWizard() override;

    void OnDuringBatchExecute(SqlRecord* record) override;
    bool OnAttachData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;

    DataBool& GetIncludesExcise() { return m_bIncludesExcise; }

private:
    void UpdateRow(const erp::TItemsPriceLists& row, double exciseAmount);
    bool RepriceWithoutExcise(erp::TItemsPriceLists& row, double exciseAmount);

    DataBool m_bIncludesExcise{false};
    erp::PriceListsWizard* m_pWizard = nullptr;
    std::unique_ptr<erp::TUItemsPriceLists> m_pUpdater;
};

}  // namespace hubpricinghooks
