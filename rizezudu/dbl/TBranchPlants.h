#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Plants header of a customer branch that holds lent goods. CustomerBranch is the customer
// code immediately followed by the branch code.
class TB_EXPORT TBranchPlants : public SqlRecord {
    DECLARE_DYNCREATE(TBranchPlants)
public:
    explicit TBranchPlants(bool init = true);
    TB_RECORD_COPY(TBranchPlants)
    static const char* GetStaticName() { return "QV_BranchPlants"; }
    void BindRecord() override;

    // Nothing a person put on the header: its notes are empty or the sign the program wrote
    // there. The program takes back a header it made once it holds nothing, and only then.
    bool IsProgramsOwn() const { return Notes.IsEmpty() || NotesSigned; }

    DataStr CustomerBranch;
    DataStr Customer;
    DataStr Branch;
    DataStr Notes;
    // The notes are the sign the movements' rebuild wrote, set with them in its transaction;
    // a person's notes, typed in the plants window, never are (its save clears the mark), and
    // neither are notes stored before the mark was kept.
    DataBool NotesSigned;
};

}  // namespace lendtables
