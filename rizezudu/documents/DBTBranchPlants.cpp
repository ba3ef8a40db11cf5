/*
 * Manages the header record of a branch with lent goods, whose key is joined from the customer and
 * branch codes. The query selects by that key, which a search first rebuilds from what was typed.
 * Before a new branch is stored, the key is checked against the stored branches and then against
 * the loan movements.
 */
#include "rizezudu/documents/DBTBranchPlants.h"

#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchPlants;

IMPLEMENT_DYNAMIC(DBTBranchPlants, DBTMaster)

DBTBranchPlants::DBTBranchPlants(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TBranchPlants), document, "ImpiantiSede") {}

TBranchPlants* DBTBranchPlants::GetBranchPlants() const {
    return dynamic_cast<TBranchPlants*>(GetRecord());
}

void DBTBranchPlants::OnDefineQuery() {
    m_pTable->SelectAll();
    // The parameter name must match the one OnPrepareQuery fills in.
    m_pTable->AddFilterParam(GetBranchPlants()->CustomerBranch, "CustomerBranch");
}

// A search finds the branch by the customer and branch the user typed.
void DBTBranchPlants::OnPrepareQuery() {
    if (GetDocument()->GetFormMode() == CAbstractFormDoc::FIND) OnPreparePrimaryKey();
    m_pTable->SetParamValue("CustomerBranch", GetBranchPlants()->CustomerBranch);
}

void DBTBranchPlants::OnPreparePrimaryKey() {
    TBranchPlants* header = GetBranchPlants();
    // Nothing separates the codes, so C1 with 23 and C12 with 3 both give C123.
    header->CustomerBranch = header->Customer.GetString() + header->Branch.GetString();
}

bool DBTBranchPlants::OnCheckPrimaryKey() {
    // Reads the joined key, so OnPreparePrimaryKey must have run on the current codes.
    TBranchPlants* header = GetBranchPlants();
    if (header->CustomerBranch.IsEmpty()) {
        SetError(_TB("Cliente e sede sono obbligatori"), &header->Customer);
        return false;
    }
    // Only a new branch is checked for a clash: an existing one would find its own stored record.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW) return true;
    lendtables::TRBranchPlants stored(GetDocument());
    if (stored.FindRecord(header->CustomerBranch) == TableReader::FOUND) {
        const TBranchPlants* other = stored.GetRecord();
        // Comparing the two codes tells a branch entered twice from a different branch whose codes
        // join to the same key, and so picks the message.
        const bool same = other->Customer == header->Customer && other->Branch == header->Branch;
        SetError(cwsprintf(same ? _TB("Gli impianti della sede %s sono già presenti").c_str()
                                : _TB("La chiave %s appartiene a un altro cliente o sede").c_str(),
                           header->CustomerBranch.GetString().c_str()),
                 &header->Branch);
        return false;
    }
    // A key absent from the branches may still be in use by movements, so they are checked as
    // well.
    if (!IsKeyOfOtherMovements(*header)) return true;
    SetError(cwsprintf(_TB("La chiave %s appartiene a un altro cliente o sede").c_str(),
                       header->CustomerBranch.GetString().c_str()),
             &header->Branch);
    return false;
}

// The key joins the two codes with nothing between them, so two branches can make the same
// key: the first that holds lent goods under it keeps it.
bool DBTBranchPlants::IsKeyOfOtherMovements(const TBranchPlants& header) const {
    lendtables::TFreeLoanMoviments movement;
    SqlTable table(&movement, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(movement.Customer);
    table.Select(movement.Branch);
    table.AddFilterKey(movement.CustomerBranch, "CustomerBranch", header.CustomerBranch);
    table.Query();
    // Movements of this same customer and branch do not count. For a header C12 with 3, a movement
    // of C1 with 23 makes the key taken; no movements leave it free.
    for (; !table.IsEOF(); table.MoveNext())
        if (movement.Customer != header.Customer || movement.Branch != header.Branch) return true;
    return false;
}

// The key is built from these two codes, so changing either on a stored branch would no longer
// match the key it was saved under.
void DBTBranchPlants::OnDisableControlsForEdit() {
    GetBranchPlants()->Customer.SetReadOnly();
    GetBranchPlants()->Branch.SetReadOnly();
}

}  // namespace lendforms
