#pragma once
// The empties postings of a purchase-side grid and the marks of what they owe: made on attach,
// run after the host's save and deletion, each follow-up step in a transaction of its own. A
// step owed from a commit on is marked in the save's (the deletion's) transaction, and the mark
// cleared with the step: the next run completes what a failure left.
#include <memory>
#include <optional>
#include <utility>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;
class PurchaseDuePostings;
class RegistrazioneMagazzinoVuoti;
class UpdateMngVuoti;

class TB_EXPORT PurchaseGridPostings {
public:
    explicit PurchaseGridPostings(CDGrigliaVuotiAcq& grid);
    ~PurchaseGridPostings();
    PurchaseGridPostings(const PurchaseGridPostings&) = delete;
    PurchaseGridPostings& operator=(const PurchaseGridPostings&) = delete;

    // None before `Attach`.
    RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const {
        return m_pRegistrazioneVuoti.get();
    }
    UpdateMngVuoti* GetUpdateMngVuoti() const { return m_pUpdateMngVuoti; }
    // The postings and "Movimenti Vuoti" made and handed to the host document's update manager.
    void Attach();
    // In the save's transaction: with "Movimenti Vuoti" ticked, a document not `ready` to move
    // the stock loses its `number`; a ready one has its postings report to it.
    void InSave(bool ready, DataStr& number);
    // What an earlier, rolled back attempt marked is no longer this save's.
    void ForgetMark() { m_DueMark.reset(); }
    // In the deletion's transaction: the entries the deletion owes marked due.
    void OnOkDelete();
    // After the save's (or the deletion's) own transaction; without postings nothing to do.
    bool OnExtraNewTransaction();
    bool OnExtraEditTransaction();
    bool OnExtraDeleteTransaction();

private:
    // `step` in a transaction of its own; `failure` told when it does not go through.
    bool InExtraTransaction(bool (UpdateMngVuoti::*step)(), const char* failure);
    PurchaseDuePostings DuePostings() const;
    // The postings owed from this save's (deletion's) commit on; with the entries linked.
    void MarkPostingsDue(bool withEntries);
    // A deletion takes the entries with it: always with a window, in the host's batch as the
    // parameters say.
    bool DeletesEntries() const;

    CDGrigliaVuotiAcq& m_Grid;
    std::unique_ptr<RegistrazioneMagazzinoVuoti> m_pRegistrazioneVuoti;
    // Owned by the host document's update manager.
    UpdateMngVuoti* m_pUpdateMngVuoti = nullptr;
    // The document and grid type of the mark this save wrote, for its postings to clear.
    std::optional<std::pair<long, DWORD>> m_DueMark;
};

}  // namespace cratespurchaseshooks
