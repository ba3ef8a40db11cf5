#pragma once
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace exciseforms {

// The head of an e-AD ("DAA_Testa"), found by DocId. A new e-AD takes the highest stored
// DocId plus one inside the save's transaction, so two users never share a number; the
// number shown while it is entered is provisional.
class TB_EXPORT DBTDAAElettronico : public DBTMaster {
    DECLARE_DYNAMIC(DBTDAAElettronico)
public:
    explicit DBTDAAElettronico(CAbstractFormDoc* document);
    excisetables::TDAAElettronico* GetDAA() const;
    excisetables::TDAAElettronico* GetOldDAA() const;

    // The highest DocId stored plus one, 1 for the first e-AD.
    long NextDocId() const;
    // Whether another stored e-AD has this head's ARC (an empty ARC is no one's). Asked inside
    // the save's transaction, under its write lock, so two saves of one ARC never both pass.
    bool ArcStoredElsewhere() const;

    // In find mode the user types the administrative reference code or the invoice number
    // (a head has no other field to search by): the e-AD found by them is read, the first by
    // number when several match.
    bool FindData(bool prepareOld = true) override;
    // The two it is searched by.
    void OnEnableControlsForFind() override;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace exciseforms
