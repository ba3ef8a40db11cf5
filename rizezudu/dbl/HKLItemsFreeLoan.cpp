/*
 * Narrows the base class's item search to goods that have a movement not yet rendered, whose
 * action is a delivery or an inventory. It joins the movements to the items and adds its
 * conditions to those of the base. P5 to P8 get their values while the query is being defined,
 * whereas P3 and P4 wait for the base's OnPrepareQuery.
 */
#include "rizezudu/dbl/HKLItemsFreeLoan.h"

#include "rizezudu/dbl/FreeLoanAction.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(HKLItemsFreeLoan, HKLArticoliRizezudu)

HKLItemsFreeLoan::HKLItemsFreeLoan() : m_pMoviments(std::make_unique<TFreeLoanMoviments>()) {}

// Defined here, where TFreeLoanMoviments is a complete type, as deleting m_pMoviments requires.
HKLItemsFreeLoan::~HKLItemsFreeLoan() = default;

// A record of another type, or none, gives an empty text.
std::string HKLItemsFreeLoan::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TFreeLoanItems*>(record);
    return rec ? rec->Item.Str() : std::string();
}

void HKLItemsFreeLoan::OnDefineQuery(SelectionType selectionType) {
    TFreeLoanMoviments& moviments = *m_pMoviments;
    TFreeLoanItems* items = GetRecord();
    // Items are "X" and movements "Y" in the joined query; the items' search and the
    // IsFreeLoan filter come first, so their parameters bind first.
    m_pTable->AddJoin(&moviments);
    HKLArticoliRizezudu::OnDefineQuery(selectionType);
    m_pTable->SetFilter(m_pTable->GetColumnName(items->Item) + " = " +
                        m_pTable->GetColumnName(moviments.Item));
    // With no branch set this filter is left out, and open movements of any branch count.
    if (!m_CustomerBranch.IsEmpty()) {
        m_pTable->AddFilterParam(moviments.CustomerBranch, "P5", "");
        m_pTable->SetParamValue("P5", m_CustomerBranch);
    }
    m_pTable->AddFilterParam(moviments.IsRendered, "P6", "");
    m_pTable->SetParamValue("P6", DataBool(false));
    const std::string action = m_pTable->GetColumnName(moviments.FreeLoanAction);
    // The question marks are matched by position, so P7 and P8 must be added in this order, after
    // P6.
    m_pTable->SetFilter(cwsprintf("(%s = ?) OR (%s = ?)", action.c_str(), action.c_str()));
    m_pTable->AddParam("P7", moviments.FreeLoanAction);
    m_pTable->AddParam("P8", moviments.FreeLoanAction);
    m_pTable->SetParamValue("P7", DataEnum(kFreeLoanDelivery));
    m_pTable->SetParamValue("P8", DataEnum(kFreeLoanInventory));
}

}  // namespace lendtables
