#pragma once
// The "Accordi Contrattuali" tab of an item: whether it is advertising material, whether it
// accrues or consumes the customer's credit, and the category that values it.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace pacttables {
class HKLAdvCategory;
class TAdvertisingItems;
}  // namespace pacttables

namespace pactitemshooks {

class DBTAdvertisingItems;

class TB_EXPORT CDAdvItems : public CClientDoc {
    DECLARE_DYNCREATE(CDAdvItems)
public:
    static constexpr const char* kSaleTypeNeeded =
        "E' necessario impostare il TIPO VENDITA scegliendo tra le seguenti opzioni "
        ":\n1.OMAGGIO IMPONIBILE\n2.OMAGGIO TOTALE\n3.SCONTO MERCE";

    CDAdvItems();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    // False, with the reason among the messages, for a category that its type does not have:
    // the category type may be changed after the category was typed, and the item's sales
    // would then be valued by no band and accrue nothing.
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    void Customize() override;

    void OnIsAdvertisingChanged();
    void OnIncreaseChanged();
    void OnDiminuisceChanged();
    void OnSaleTypeChanged();
    void OnCategoryTypeChanged();

    erp::DItems* GetServerDoc() const { return m_pMasterDoc; }
    pacttables::TAdvertisingItems* GetAdvertisingItems() const;
    pacttables::HKLAdvCategory* GetHKLAdvCategory() const { return m_pHKLCategory; }

private:
    // A consuming item is sold as a gift or a discount in goods: says so when the item's sale
    // type is another.
    void CheckSaleType();

    erp::DItems* m_pMasterDoc = nullptr;
    DBTAdvertisingItems* m_pDBT = nullptr;
    pacttables::HKLAdvCategory* m_pHKLCategory = nullptr;
};

}  // namespace pactitemshooks
