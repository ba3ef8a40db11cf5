/*
 * Looks up BaseUoM by item code through one table opened in the constructor and queried again for
 * each Find, so only the parameter changes between calls.
 */
#include "vodezazeduvaz/purchasesaddons/ItemBaseUnitReader.h"

#include "erp/items/TItem.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/SqlTable.h"

namespace cratespurchaseshooks {

ItemBaseUnitReader::ItemBaseUnitReader(CBaseDocument& document)
    : m_pRecord(std::make_unique<erp::TItem>()),
      m_pTable(std::make_unique<SqlTable>(m_pRecord.get(), document.GetReadOnlySqlSession())) {
    m_pTable->Open();
    m_pTable->Select(m_pRecord->BaseUoM);
    m_pTable->AddFilterParam(m_pRecord->Item, "P1");
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
ItemBaseUnitReader::~ItemBaseUnitReader() = default;

std::optional<DataStr> ItemBaseUnitReader::Find(const DataStr& item) {
    if (item.IsEmpty()) return std::nullopt;
    m_pTable->SetParamValue("P1", item);
    m_pTable->Query();
    if (m_pTable->IsEOF()) return std::nullopt;
    return m_pRecord->BaseUoM;
}

}  // namespace cratespurchaseshooks
