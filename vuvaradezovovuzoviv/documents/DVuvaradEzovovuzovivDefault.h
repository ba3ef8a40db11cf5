#pragma once
// The agreements parameters ("VuvaradEzovovuzovivDefault", "Parametri Accordi Contrattuali"):
// the item, payment terms and accounting template of the end-of-year budget credit notes.
#include <array>
#include <memory>

#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/documents/DBTVuvaradEzovovuzovivDefault.h"

namespace erp {
class HKLAccountingTemplatesByTaxSign;
class HKLItemsByGoodType;
class HKLPaymentTerms;
}  // namespace erp

namespace pactforms {

class TB_EXPORT DVuvaradEzovovuzovivDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DVuvaradEzovovuzovivDefault)
public:
    // The toolbar buttons the parameters do without, in the order they are removed.
    static constexpr std::array<UINT, 19> kRemovedButtons = {
        33153, 33154, 33155, 33156, 33163, 33171, 33134, 0,     33158, 0,
        33135, 0,     33136, 33138, 33139, 33133, 33137, 33140, 0};

    DVuvaradEzovovuzovivDefault();
    ~DVuvaradEzovovuzovivDefault() override;
    pacttables::TVuvaradEzovovuzovivDefault* GetDefault() const;

    erp::HKLItemsByGoodType* GetHKLItems() const { return m_pHKLItems; }
    erp::HKLPaymentTerms* GetHKLPaymentTerms() const { return m_pHKLPaymentTerms; }
    erp::HKLAccountingTemplatesByTaxSign* GetHKLTemplates() const { return m_pHKLTemplates.get(); }

protected:
    bool OnInitDocument() override;
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    erp::HKLItemsByGoodType* m_pHKLItems = nullptr;
    erp::HKLPaymentTerms* m_pHKLPaymentTerms = nullptr;
    // Used by its control only, not attached to the document.
    std::unique_ptr<erp::HKLAccountingTemplatesByTaxSign> m_pHKLTemplates;
};

}  // namespace pactforms
