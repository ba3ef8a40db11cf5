#pragma once
// The body lines of an e-AD. A line keeps the Progressivo it was given (the message's body
// record reference), because packages and reasons point at it: lines are not renumbered
// when others are inserted or deleted, and a new line takes the highest number plus one.
// A line without excise product code is not stored.
//
// The shortage fields of every line follow the global conclusion of the receipt: see
// ApplyOutcome and the edit and new-record hooks.
#include <string>

#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace exciseforms {

class TB_EXPORT DBTDAADettaglio : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDAADettaglio)
public:
    explicit DBTDAADettaglio(CAbstractFormDoc* document);
    excisetables::TDAADettaglio* GetDettaglio(int row) const;
    excisetables::TDAADettaglio* GetCurrent() const { return GetDettaglio(GetCurrentRowIdx()); }
    excisetables::TDAADettaglio* GetPrototype() const;

    // Outcomes under which nothing was short or in excess.
    static bool IsCleanOutcome(const std::string& outcome);
    // Outcomes under which a quantity is refused ("4" in part, "5" whole).
    static bool IsRefusalOutcome(const std::string& outcome);
    // The outcome changed: every line's shortage indicator, shortage and refused quantity are
    // cleared and locked for a clean outcome, open to typing for any other; the refused
    // quantity is cleared and locked too unless the outcome refuses one.
    void ApplyOutcome(const std::string& outcome);
    // What the outcome does not take is cleared (at the save, whatever order it was typed in).
    void ClearOutsideOutcome(const std::string& outcome);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;
    bool PrepareData(bool newRecord) override;

private:
    std::string Outcome() const;
    int HighestProgressivo() const;
};

}  // namespace exciseforms
