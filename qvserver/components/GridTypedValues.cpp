/*
 * Keeps, per document and empty, whether a person typed the deposit or the market list value of a
 * grid row. Read fills the rows' marks from the company database while the document is browsed,
 * Record replaces the stored marks with those of the rows, and Forget removes them. All three
 * address the marks by table, document type and document id, with the row's empty as the last key
 * part, and do nothing for an id of 0 or without a connection, except that Read then clears the
 * marks.
 */
#include "qvserver/components/GridTypedValues.h"

#include <utility>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"

namespace hubparts {

namespace {

constexpr const char* kDepositColumn = "DepositValue";
constexpr const char* kMarketListColumn = "MarketListValue";

}  // namespace

GridTypedValues::GridTypedValues(std::string table, CAbstractFormDoc* document)
    : m_Table(std::move(table)), m_pDocument(document) {}

SqlConnection* GridTypedValues::Company() const {
    SqlSession* session = m_pDocument ? m_pDocument->GetUpdatableSqlSession() : nullptr;
    return session ? session->GetSqlConnection() : nullptr;
}

// Type and id come first in every key, so these two parts alone cover all the rows of one
// document.
std::vector<std::string> GridTypedValues::Leading(long long type, long long id) {
    return {std::to_string(type), std::to_string(id)};
}

void GridTypedValues::Read(long long type, long long id, const std::vector<Row>& rows) const {
    // Only rows just read from the company: a document being entered or changed holds the
    // marks of what the person did since, carried or typed.
    if (!m_pDocument || m_pDocument->GetFormMode() != CAbstractFormDoc::BROWSE || id == 0) return;
    SqlConnection* company = Company();
    const DerivedRow declared = DerivedRow::DeclaredFor(m_Table);
    // Both marks are cleared before the lookup, so an automatic row never keeps marks from a
    // document shown earlier.
    for (const Row& row : rows) {
        *row.deposit = false;
        *row.marketList = false;
        if (!company || row.automatic) continue;
        std::vector<std::string> identity = Leading(type, id);
        identity.push_back(row.empty->GetString());
        const DerivedRow::Acts acts = declared.ActsOn(*company, DerivedRow::LeadingKey(identity));
        *row.deposit = acts.TypedColumn(kDepositColumn);
        *row.marketList = acts.TypedColumn(kMarketListColumn);
    }
}

void GridTypedValues::Record(long long type, long long id, const std::vector<Row>& rows) const {
    SqlConnection* company = Company();
    if (!company || id == 0) return;
    const DerivedRow declared = DerivedRow::DeclaredFor(m_Table);
    // Forgetting the whole document first drops the marks of rows since removed or no longer
    // typed. For type 1 and id 7, everything under 1, 7 goes, then a typed row of empty A is
    // written under 1, 7, A.
    declared.Forget(*company, Leading(type, id));
    for (const Row& row : rows) {
        // A row without an empty has nothing to tell its key from another such row's.
        if (row.automatic || row.empty->IsEmpty()) continue;
        std::vector<std::string> identity = Leading(type, id);
        identity.push_back(row.empty->GetString());
        const std::string key = DerivedRow::LeadingKey(identity);
        if (*row.deposit) declared.Record(*company, key, DerivedRow::Act::Typed, kDepositColumn);
        if (*row.marketList)
            declared.Record(*company, key, DerivedRow::Act::Typed, kMarketListColumn);
    }
}

void GridTypedValues::Forget(long long type, long long id) const {
    if (SqlConnection* company = Company(); company && id != 0)
        DerivedRow::DeclaredFor(m_Table).Forget(*company, Leading(type, id));
}

}  // namespace hubparts
