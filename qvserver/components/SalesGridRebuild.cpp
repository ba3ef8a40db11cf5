#include "qvserver/components/SalesGridRebuild.h"

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLedger.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuotiDetail;

void SalesGridRebuild::Forget() {
    if (m_pWalk) m_pWalk->Forget();
    m_BuiltRowsKey.clear();
}

void SalesGridRebuild::ThroughLedger(DBTSlaveBuffered& lines,
                                     const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                                     bool palletsWithoutContainer, SqlRecord* edited,
                                     bool everyLine) {
    if (!m_pWalk) m_pWalk = std::make_unique<EmptiesLedgerWalk>();
    const EmptiesLedgerWalk::Lines& walked = WalkedLines(lineOf, palletsWithoutContainer);
    // Only lines added at the end, none of which brings anything whatever the master data say
    // (a line without item), and the rows as written: the rows stay, with nothing read. The
    // next edit of a line looks for changes of the master data.
    if (!edited && !everyLine) {
        const LedgerKeys& kept = LedgerKeysNow(palletsWithoutContainer);
        if (m_pWalk->IsUpToDate(lines, kept.ledger, nullptr, walked,
                                [](const GridLine& line) { return line.item->IsEmpty(); }) &&
            AreRowsAsBuilt(kept.written)) {
            m_Grid.CalcolaTotaliVuoti();
            return;
        }
    }
    m_Grid.MasterData();
    // What the includes were worked out under; a change starts the ledger again.
    const LedgerKeys& keys = LedgerKeysNow(palletsWithoutContainer);
    m_pWalk->Walk(lines, keys.ledger, edited, everyLine, walked);
    EmptiesLedger& ledger = m_pWalk->GetLedger();

    // Nothing changed in the lines, nor in the rows since they were written: they stay.
    const std::string& writtenKey = keys.written;
    if (!ledger.TakeChanged() && AreRowsAsBuilt(writtenKey)) {
        m_Grid.CalcolaTotaliVuoti();
        return;
    }

    // Rows written last time under the same master data and parameters, none added, removed
    // or changed since, and no manual row: each automatic row is written from what the
    // ledger gives it and from itself, so one given the same stays as it is. A save writes
    // every row again, which writes the customer's values of each container as it goes.
    const DBTRigheVuoti& rows = *m_Grid.m_pDBTRigheVuoti;
    CAbstractFormDoc* document = m_Grid.m_pServerDocument;
    const bool keepSame = writtenKey == m_BuiltRowsKey &&
                          rows.GetRowsVersion() == m_nBuiltRowsVersion &&
                          static_cast<std::size_t>(rows.GetSize()) == m_BuiltRows.size() &&
                          !(document && document->GetTBContext()->IsInTransaction());

    // The rows as the rebuild line by line leaves them: what the user typed kept, the
    // automatic rows in the order their container first appears, then the manual ones.
    // The automatic rows are written over the rows there are, as new ones.
    m_Grid.KeepManualValues();
    m_Grid.ReloadRows();
    WriteRows(ledger.Rows(), keepSame);
    m_Grid.RiportaRigheManuali();
    // On the last row, as adding the rows one by one leaves the grid.
    m_Grid.m_pDBTRigheVuoti->SetCurrentRow(m_Grid.m_pDBTRigheVuoti->GetUpperBound());
    m_Grid.CalcolaTotaliVuoti();
    MarkRowsBuilt(writtenKey);
}

void SalesGridRebuild::WriteRows(const std::vector<EmptiesLedger::Row>& rows, bool keepSame) {
    DBTRigheVuoti& grid = *m_Grid.m_pDBTRigheVuoti;
    // What each row is written from is kept in place: a rebuild allocates nothing for it.
    const std::size_t keptRows = keepSame ? m_BuiltRows.size() : 0;
    m_BuiltRows.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EmptiesLedger::Row& built = rows[i];
        const int position = static_cast<int>(i);
        if (i < keptRows && IsSameAsBuilt(i, built) && !IsRowChanged(position)) continue;
        BuiltRow& source = m_BuiltRows[i];
        source.last = *built.last;
        source.deliveredQty = built.DeliveredQty;
        source.returnedQty = built.ReturnedQty;
        source.docIdRef = built.DocIdRef;
        source.lineRef = built.LineRef;
        TGrigliaVuotiDetail* row = grid.GetDetailVuoti(position);
        if (row) {
            row->Init();
            row->Line = position + 1;
        } else {
            row = dynamic_cast<TGrigliaVuotiDetail*>(grid.AddRecord());
        }
        if (!TB_ASSERT(row, "SalesGridRebuild::WriteRows")) continue;
        row->IsAutomatic = true;
        TakeBuiltRow(*row, built);
        row->DocIdRef = built.DocIdRef;
        row->LineRef = built.LineRef;
        m_Grid.CompleteIncludedRow(row);
    }
    for (int i = grid.GetUpperBound(); i >= static_cast<int>(rows.size()); --i)
        grid.DeleteRecord(i);
}

bool SalesGridRebuild::IsSameAsBuilt(std::size_t index, const EmptiesLedger::Row& built) const {
    const BuiltRow& source = m_BuiltRows[index];
    return source.last == *built.last &&
           source.deliveredQty.GetDbValue() == built.DeliveredQty.GetDbValue() &&
           source.returnedQty.GetDbValue() == built.ReturnedQty.GetDbValue() &&
           source.docIdRef.GetDbValue() == built.DocIdRef.GetDbValue() &&
           source.lineRef.GetDbValue() == built.LineRef.GetDbValue();
}

const EmptiesLedgerWalk::Lines& SalesGridRebuild::WalkedLines(
    const std::function<bool(SqlRecord*, GridLine&)>& lineOf, bool palletsWithoutContainer) {
    WalkedLinesOf& kept = m_WalkedLines[palletsWithoutContainer ? 1 : 0];
    if (!kept.made) {
        kept.made = true;
        CDGrigliaVuoti& grid = m_Grid;
        kept.lines = {
            lineOf, [&grid](GridLine& line, bool) { grid.LockReturnPallets(line); },
            [&grid, palletsWithoutContainer](GridLine& line, std::vector<GridInclude>& includes) {
                grid.IncludesOf(line, palletsWithoutContainer, includes);
            }};
    }
    return kept.lines;
}

// Built again only when what they are made of changes: an edit rebuilds the rows several
// times, under the same keys each time.
const SalesGridRebuild::LedgerKeys& SalesGridRebuild::LedgerKeysNow(bool palletsWithoutContainer) {
    const TCalicoreDefault& params = *m_Grid.GetParameters();
    const unsigned long generation = m_Grid.Lookups().Generation();
    const std::string flags = {
        params.PacksUoMMoviment ? 'P' : '-',   params.BaseUoMMoviment ? 'B' : '-',
        params.PalletManagement ? 'M' : '-',   m_Grid.IsCreditNote() ? 'C' : '-',
        m_Grid.IsReturnDocument() ? 'R' : '-', palletsWithoutContainer ? 'W' : '-'};
    const DataStr customer = m_Grid.RitornaCustomer();
    LedgerKeys& keys = m_LedgerKeys;
    if (keys.built && keys.generation == generation && keys.flags == flags &&
        keys.returnEmpty == params.ReturnEmpty.GetString() && keys.customer == customer.GetString())
        return keys;
    keys.built = true;
    keys.generation = generation;
    keys.flags = flags;
    keys.returnEmpty = params.ReturnEmpty.GetString();
    keys.customer = customer.GetString();
    keys.ledger = std::to_string(generation) + '|' + flags + '|' + keys.returnEmpty;
    keys.written = std::to_string(generation) + '|' + keys.customer + '|' + keys.ledger;
    return keys;
}

bool SalesGridRebuild::AreRowsAsBuilt(const std::string& key) const {
    const DBTRigheVuoti& rows = *m_Grid.m_pDBTRigheVuoti;
    if (key != m_BuiltRowsKey || rows.GetRowsVersion() != m_nBuiltRowsVersion) return false;
    for (int i = 0; i < rows.GetSize(); ++i)
        if (IsRowChanged(i)) return false;
    return true;
}

bool SalesGridRebuild::IsRowChanged(int row) const {
    const SqlRecord* record = m_Grid.m_pDBTRigheVuoti->GetRow(row);
    if (!record) return true;
    for (const SqlRecord::Column& column : record->GetColumns())
        if (column.obj->IsModified()) return true;
    return false;
}

void SalesGridRebuild::MarkRowsBuilt(const std::string& key) {
    DBTRigheVuoti& rows = *m_Grid.m_pDBTRigheVuoti;
    m_BuiltRowsKey = key;
    m_nBuiltRowsVersion = rows.GetRowsVersion();
    for (int i = 0; i < rows.GetSize(); ++i) {
        for (const SqlRecord::Column& column : rows.GetRow(i)->GetColumns())
            column.obj->SetModified(false);
    }
}

}  // namespace hubparts
