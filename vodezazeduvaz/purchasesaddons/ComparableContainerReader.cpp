/*
 * Answers which container belongs to an item, supplier and unit, and how many base units that unit
 * holds. The constructor opens one joined query, and Find runs it again with new parameters,
 * reading the result from the two records the table fills.
 */
#include "vodezazeduvaz/purchasesaddons/ComparableContainerReader.h"

#include "erp/items/TItemsComparableUoM.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

namespace cratespurchaseshooks {

// The table is built on the association record, so that member must be declared, and so created,
// before it.
ComparableContainerReader::ComparableContainerReader(CBaseDocument& document)
    : m_pAssociation(std::make_unique<cratestables::TAssociazioneVuotiAcq>()),
      m_pUnit(std::make_unique<erp::TItemsComparableUoM>()),
      m_pTable(std::make_unique<SqlTable>(m_pAssociation.get(), document.GetReadOnlySqlSession())) {
    cratestables::TAssociazioneVuotiAcq& association = *m_pAssociation;
    m_pTable->Open();
    m_pTable->AddJoin(m_pUnit.get());
    m_pTable->Select(association.Empty);
    m_pTable->Select(m_pUnit->BaseUoMQty);
    // The join ties item and unit on both sides, so P1 and P3, set on the association, also pick
    // the comparable unit's row.
    m_pTable->SetFilter(m_pTable->GetColumnName(association.Item) + " = " +
                        m_pTable->GetColumnName(m_pUnit->Item) + " AND " +
                        m_pTable->GetColumnName(association.UoM) + " = " +
                        m_pTable->GetColumnName(m_pUnit->ComparableUoM));
    m_pTable->AddFilterParam(association.Item, "P1");
    m_pTable->AddFilterParam(association.Supplier, "P2");
    m_pTable->AddFilterParam(association.UoM, "P3");
}

ComparableContainerReader::~ComparableContainerReader() = default;

std::optional<ComparableContainerReader::Found> ComparableContainerReader::Find(
    const DataStr& item, const DataStr& supplier, const DataStr& unit) {
    // An empty supplier is not stopped here: it is searched for as it is.
    if (item.IsEmpty() || unit.IsEmpty()) return std::nullopt;
    m_pTable->SetParamValue("P1", item);
    m_pTable->SetParamValue("P2", supplier);
    m_pTable->SetParamValue("P3", unit);
    m_pTable->Query();
    if (m_pTable->IsEOF()) return std::nullopt;
    // The values are copied out because the next Find reuses both records.
    return Found{m_pAssociation->Empty.GetString(), static_cast<double>(m_pUnit->BaseUoMQty)};
}

}  // namespace cratespurchaseshooks
