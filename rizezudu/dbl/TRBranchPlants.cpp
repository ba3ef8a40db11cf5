/*
 * Finds a branch's plants header by its joined key, and tells whether that key already belongs to
 * another customer and branch. FindRecord stores the key that OnPrepareQuery then puts into P1.
 * The ownership check starts from the same search and turns to the loan movements when no header
 * is found.
 */
#include "rizezudu/dbl/TRBranchPlants.h"

#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRBranchPlants, TableReader)

TRBranchPlants::TRBranchPlants(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TBranchPlants), document), m_pCaller(document) {}

TableReader::FindResult TRBranchPlants::FindRecord(const DataStr& customerBranch) {
    m_CustomerBranch = customerBranch;
    return TableReader::FindRecord();
}

TBranchPlants* TRBranchPlants::GetRecord() const {
    return RecordAs<TBranchPlants>("TRBranchPlants::GetRecord");
}

// Joining two codes without a separator can give the same key twice: "AB" with "C" and "A" with
// "BC" both make "ABC". The check therefore compares the two parts.
bool TRBranchPlants::IsKeyOfAnother(const DataStr& customerBranch, const DataStr& customer,
                                    const DataStr& branch) {
    if (FindRecord(customerBranch) == FOUND) {
        const TBranchPlants* stored = GetRecord();
        // A header that is found settles the answer; the movements are not read.
        return stored->Customer != customer || stored->Branch != branch;
    }
    TFreeLoanMoviments movement;
    SqlTable table(&movement, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.Select(movement.Customer);
    table.Select(movement.Branch);
    table.AddFilterKey(movement.CustomerBranch, "P1", customerBranch);
    table.Query();
    // One movement with another customer or branch is enough; with no movements at all the key
    // counts as free.
    for (; !table.IsEOF(); table.MoveNext())
        if (movement.Customer != customer || movement.Branch != branch) return true;
    return false;
}

std::string TRBranchPlants::ForeignKeyMessage(const DataStr& customerBranch) {
    return cwsprintf(_TB("La chiave %s appartiene a un altro cliente o sede").c_str(),
                     customerBranch.GetString().c_str());
}

void TRBranchPlants::OnDefineQuery() {
    TBranchPlants* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->CustomerBranch, "P1", "");
    m_pTable->AddSortColumn(rec->CustomerBranch);
}

void TRBranchPlants::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustomerBranch);
}

bool TRBranchPlants::IsEmptyQuery() {
    return m_CustomerBranch.IsEmpty();
}

}  // namespace lendtables
