/*
 * Gives consecutive numbers to the interventions whose InterventionId is zero, inside one
 * transaction. OnBatchExecute reads the highest number and hands it to Numera, which updates the
 * rows and counts them in m_Modificati. That count then decides between reporting that there was
 * nothing to do and committing. An exception, or a run with nothing to number, leaves before the
 * commit.
 */
#include "rizezudu/batchdocuments/BDRicostruzioneId.h"

#include <exception>
#include <string>

#include "rizezudu/dbl/TBranchInterventions.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(BDRicostruzioneId, CAbstractFormDoc)

using lendtables::TBranchInterventions;

BDRicostruzioneId::BDRicostruzioneId() {
    SetBatch();
    m_Modificati.SetReadOnly(true);
}

bool BDRicostruzioneId::OnAttachData() {
    SetFormTitle(_TB("Ricostruzione Interventi"));
    return true;
}

void BDRicostruzioneId::OnBatchExecute() {
    GetMessages()->ClearMessages();
    // Reset here because the same form can run the batch more than once.
    m_Modificati = 0;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        const std::string text = _TB("Impossibile aprire una nuova transazione.");
        AfxTBMessageBox(text, MB_OK | MB_ICONSTOP);
        GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
        return;
    }
    try {
        TBranchInterventions intervento;
        SqlTable massimo(&intervento, GetUpdatableSqlSession());
        massimo.Open(false);
        massimo.Select(intervento.InterventionId);
        massimo.AddSelectKeyword(SqlTable::TOP_ROWS, 1);
        // Sorted from the highest down, so the single row asked for above holds the maximum.
        massimo.AddSortColumn(intervento.InterventionId, true);
        massimo.Query();
        // An empty table gives 0, and numbering then starts at 1.
        const long ultimo = massimo.IsEOF() ? 0 : static_cast<long>(intervento.InterventionId);
        massimo.Close();
        // A stop keeps what was numbered: each number is as good as the next.
        Numera(ultimo);
    } catch (const std::exception& e) {
        const std::string text =
            _TB("BDRicostruzioneId: Errore ricostruendo gli interventi.") + "\n" + e.what();
        AfxTBMessageBox(text, MB_OK | MB_ICONSTOP);
        GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
        // The rows counted before the exception are not committed, so the count must not show
        // them.
        m_Modificati = 0;
        return;
    }
    const std::string nothing =
        _TB("Nessun intervento da numerare: ogni intervento ha già il suo numero.");
    // A stopped run skips this test and goes on to the commit, even if it numbered no row.
    if (!IsBatchStopped() && NothingDone(*GetMessages(), m_Modificati, nothing)) {
        AfxTBMessageBox(nothing, MB_OK | MB_ICONSTOP);
        return;
    }
    if (!transaction.Commit()) {
        m_Modificati = 0;
        return;
    }
    AfxTBMessageBox(_TB("Esecuzione Completata!!"), MB_OK);
}

bool BDRicostruzioneId::Numera(long ultimo) {
    TBranchInterventions intervento;
    SqlTable table(&intervento, GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(intervento.InterventionId, "P1", DataLng(0));
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        // Tested before the row is edited, so a stop falls between two rows.
        if (IsBatchStopped()) return false;
        if (intervento.InterventionId.IsEmpty()) {
            table.Edit();
            // ultimo is the last number in use and is raised first: after a highest number of 41,
            // two rows get 42 and 43.
            intervento.InterventionId = static_cast<std::int32_t>(++ultimo);
            table.Update();
            m_Modificati = m_Modificati + 1;
        }
        // Client documents attached to the batch see each row.
        OnDuringBatchExecute(&intervento);
    }
    table.Close();
    return true;
}

}  // namespace lendbatches
