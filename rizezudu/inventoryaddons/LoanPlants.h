#pragma once
// The installed-plants document of one customer branch, run without a window for one
// posting, re-posting or removal of loan movements, and closed when this object goes.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;
class SqlConnection;
class SqlRecord;

namespace lendparts {
class ADMMovimentiRizezuduObj;
}
namespace lendtables {
class TBranchInterventions;
class TFreeLoanMoviments;
}  // namespace lendtables

namespace lendstockhooks {

// What a lent good went through since its document posted it: returned, or sold. Kept by the
// good (its item, its serial and which of the document's goods of that item and serial it is)
// when the document's movements are written again, whatever its line now is.
struct GoodState {
    DataBool rendered;
    DataLng sellId;
    DataInt sellLine;
    DataStr sellNotes;
};
using GoodKey = std::tuple<std::string, std::string, int>;
using GoodStates = std::map<GoodKey, GoodState>;

class TB_EXPORT LoanPlants {
public:
    enum class Branch { NotOpened, Stored, New };

    explicit LoanPlants(CAbstractFormDoc* caller);
    ~LoanPlants();
    LoanPlants(const LoanPlants&) = delete;
    LoanPlants& operator=(const LoanPlants&) = delete;

    // False when the plants document could not be started.
    bool IsStarted() const { return m_pPlants != nullptr; }
    lendparts::ADMMovimentiRizezuduObj* Get() const { return m_pPlants; }

    // True when the branch already has its plants header.
    bool IsStored(const DataStr& customerBranch) const;
    // True when the plants header of the key is that customer's and branch's.
    bool IsStoredFor(const DataStr& customerBranch, const DataStr& customer,
                     const DataStr& branch) const;
    // The branch loaded for change, or a new one with its header filled in. A key that
    // another customer's or branch's plants or goods hold is not opened: the caller's messages
    // say so.
    Branch Open(const DataStr& customerBranch, const DataStr& customer, const DataStr& branch);
    bool Save();

    // Deletes the entry's movements (the inventory entries' way: no good reopened) and the
    // entry's interventions not yet executed.
    void RemoveMovements(const DataLng& entryId);
    void RemoveInterventions(const DataLng& entryId, const DataStr& source);

    // What names the document that delivered a good on its interventions (see SourceId of
    // TBranchInterventions): a delivery note, or an inventory entry entered by itself.
    static DataStr NoteSource(const DataLng& saleDocId);
    static DataStr EntrySource(const DataLng& entryId);
    // Which of the entry's goods of its item and serial, among the movements of the branch
    // open, the movement is (from 1): an entry's lines have no number of their own that a
    // removal of another line leaves.
    int GoodNoOf(const lendtables::TFreeLoanMoviments& movement) const;

    // One intervention for each row of the plan of the movement's item, from `baseDate` by the
    // plan row's interval: rows of the same day follow each other an hour apart from 08:00;
    // a weekday the branch may be closed on gets `closedDayNote`, a date inside a closing
    // period of the branch a cancelled row saying so. Each row's extra column sets take their
    // values from the document's header, then from its line. The rows are named by `source`
    // and the good's own line in it, `goodLineId`.
    void ScheduleInterventions(const lendtables::TFreeLoanMoviments& movement,
                               const DataStr& source, long goodLineId, const DataDate& baseDate,
                               const std::string& closedDayNote, const SqlRecord& header,
                               const SqlRecord& line);

    // A posting written again. Before anything changes: the states of the entry's goods as
    // stored, at whatever branch.
    GoodStates GoodStatesOf(const DataLng& entryId) const;
    // After the document's movements and interventions were added again (from `firstMovement`
    // and `firstIntervention` on), with every delivered good's plan scheduled as at the first
    // posting: the entry's interventions stored before are matched with those by their identity
    // as the program gave it (the good and its plan row, see the declaration of their columns,
    // DerivedRow), never by a value a person may change. A stored one that stands for a
    // scheduled one takes the program's columns and keeps what a person typed on it, its number
    // and its place; one that is executed or whose type a person changed stays the person's,
    // following only its good's line. One the document no longer gives goes, unless a person
    // acted on it or it is executed: then it stays and the caller's messages say so; one a person
    // deleted is not given again. A follow-up stays while its good is still delivered here. The
    // goods take back their states: a returned good's open interventions are cancelled, a sold
    // good's are left. The interventions stored before are the entry's, and those of `source`
    // under whatever entry (the document's entry made again keeps them): a good whose line
    // went and came back (taken off and added again) takes back what a person did on its rows.
    void Reconcile(const DataLng& entryId, const DataStr& source, int firstMovement,
                   int firstIntervention, const GoodStates& states);
    // A posting moved to this branch: the entry's interventions a person acted on at another
    // branch, executed there or scheduled by an executed one, follow their good here and leave
    // the other branch (the caller then deletes the entry's rows left there).
    void CarryFromOtherBranches(const DataLng& entryId);

private:
    // The rows the plan of the movement's item gives it from `baseDate`, outside any block;
    // the movement is the good of `source`'s line `goodLineId`.
    std::vector<std::unique_ptr<lendtables::TBranchInterventions>> Planned(
        const lendtables::TFreeLoanMoviments& movement, const DataStr& source, long goodLineId,
        const DataDate& baseDate, const std::string& closedDayNote) const;
    SqlConnection* Company() const;
    void KeptByHand(const lendtables::TBranchInterventions& row) const;
    void ReconcileInterventions(const DataLng& entryId, const DataStr& source, int first);
    void MatchGoodsComingBack(const DataLng& entryId, const DataStr& source, int first);
    // Whether a stored intervention is of this posting: of `source` when it names one, else
    // of the entry (a follow-up an executed row scheduled).
    static bool Of(const lendtables::TBranchInterventions& row, const DataLng& entryId,
                   const DataStr& source);
    void KeepGoodStates(const DataLng& entryId, int first, const GoodStates& states);
    // The closing period of the branch that holds `date`: the one with the lowest line when
    // several do.
    bool ClosingPeriod(const DataStr& customerBranch, const DataDate& date, DataDate& from,
                       DataDate& to) const;

    CAbstractFormDoc* m_pCaller;
    lendparts::ADMMovimentiRizezuduObj* m_pPlants = nullptr;
};

// Deletes the rows of the entry's movements, and of its interventions not yet executed, that
// stand at a branch other than `customerBranch`, and the plants of a branch that keeps nothing
// then; true when a movement was deleted. Writes join the caller's open transaction.
TB_EXPORT bool DeleteAtOtherBranches(CAbstractFormDoc* caller, const DataStr& customerBranch,
                                     const DataLng& entryId);

// True when a movement or an intervention names the entry.
TB_EXPORT bool EntryHoldsLoanRows(CAbstractFormDoc* caller, const DataLng& entryId);

// The branches other than `customerBranch` where movements of the entry stand.
TB_EXPORT std::vector<std::string> OtherBranchesOf(CAbstractFormDoc* caller,
                                                   const DataStr& customerBranch,
                                                   const DataLng& entryId);

// The plants of the branch go once they hold nothing: no goods, interventions, products,
// closing periods, nor notes but the sign the movements' rebuild wrote (TBranchPlants::
// NotesSigned). The loan postings or the rebuild made them, and a removal or a move that leaves
// them empty takes them back, so that they keep no customer from being deleted; notes a person
// typed keep them. Writes join the caller's open transaction.
TB_EXPORT void DropEmptyPlants(CAbstractFormDoc* caller, const DataStr& customerBranch);

// A new entry takes the id of an entry deleted while its loan rows were kept (the host gives
// the highest id plus one): the rows that still name the id name the gone entry, never the new
// one. They forget it, so that no posting or removal of the new entry takes them for its own.
// Writes join the caller's open transaction.
TB_EXPORT void ForgetGoneEntry(CAbstractFormDoc* caller, const DataLng& entryId);

}  // namespace lendstockhooks
