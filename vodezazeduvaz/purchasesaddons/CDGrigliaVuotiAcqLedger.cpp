// The rows rebuilt through the lines' ledger: a line typed costs only what that line brings,
// and the master data are read again only when their tables change.
#include <string>
#include <variant>

#include "erp/items/TItemsComparableUoM.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLedger.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlStatement.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

void CDGrigliaVuotiAcq::ForgetLedger() {
    if (m_pLedger) m_pLedger->Clear();
    m_LedgerKey.clear();
}

bool CDGrigliaVuotiAcq::ForgetChangedMasterData() {
    SqlConnection* connection = m_pServerDocument && m_pServerDocument->GetTBContext()
                                    ? m_pServerDocument->GetTBContext()->GetConnection()
                                    : nullptr;
    long long changes = -1;
    long long version = -1;
    if (connection && connection->IsValid()) {
        version = m_nMasterDataVersion;
        // Other programs' commits are asked for once a command of the user: an edit runs
        // several rebuilds.
        const unsigned long long command = CCommandBus::Get().GetCommandSerial();
        if (version == -1 || command == 0 || command != m_nMasterCommand) {
            if (!m_pDataVersion) m_pDataVersion = connection->Prepare("PRAGMA data_version");
            const auto rows = m_pDataVersion->Run({});
            if (!rows.empty() && !rows[0].empty())
                if (const auto* value = std::get_if<long long>(&rows[0][0])) version = *value;
            m_nMasterCommand = command;
        }
        // Nothing written nor undone here since the last look: no table read has changed.
        const long long mark = connection->GetChangeMark();
        if (version != -1 && version == m_nMasterDataVersion && mark == m_nMasterChangeMark)
            return false;
        m_nMasterChangeMark = mark;
        changes = 0;
        for (const char* table : {cratestables::TAnagraficaVuotiAcq::GetStaticName(),
                                  cratestables::TDistinteVodezAzeduvaz::GetStaticName(),
                                  cratestables::TDistinteVodezAzeduvazRighe::GetStaticName(),
                                  cratestables::TAssociazioneVuotiAcq::GetStaticName(),
                                  erp::TItemsComparableUoM::GetStaticName()})
            changes += connection->GetTableChangeCounter(table);
    }
    if (version != -1 && version == m_nMasterDataVersion && changes == m_nMasterChanges)
        return false;
    m_nMasterDataVersion = version;
    m_nMasterChanges = changes;
    m_Bills.clear();
    m_Vuoti.clear();
    ForgetUnits();
    ++m_nMasterGeneration;
    return true;
}

bool CDGrigliaVuotiAcq::SyncLedgerLines(DBTSlaveBuffered& lines) {
    hubparts::EmptiesLedger& ledger = *m_pLedger;
    const std::size_t size = static_cast<std::size_t>(lines.GetSize());
    const unsigned long long version = lines.GetRowsVersion();
    if (version == m_nLedgerRowsVersion && ledger.GetSize() == size) return true;
    // Lines added after the others and nothing else (each addition is one change of the
    // rows): the new ones alone.
    bool appended =
        ledger.GetSize() <= size && version - m_nLedgerRowsVersion == size - ledger.GetSize();
    m_nLedgerRowsVersion = version;
    for (std::size_t i = 0; appended && i < ledger.GetSize(); ++i)
        appended = ledger.GetRecord(i) == lines.GetRow(static_cast<int>(i));
    if (appended) {
        for (std::size_t i = ledger.GetSize(); i < size; ++i)
            ledger.AppendLine(lines.GetRow(static_cast<int>(i)));
        return true;
    }
    // Lines removed, inserted or moved: every line is looked at again.
    std::vector<SqlRecord*> records(size);
    for (std::size_t i = 0; i < size; ++i) records[i] = lines.GetRow(static_cast<int>(i));
    ledger.SetLines(records);
    return false;
}

void CDGrigliaVuotiAcq::SyncLedgerLine(
    DBTSlaveBuffered& lines, std::size_t index,
    const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf, const DataStr& supplier,
    bool everyLine) {
    SqlRecord* record = lines.GetRow(static_cast<int>(index));
    hubparts::GridLine line;
    if (!record || !lineOf(record, line)) return;
    // A row the save will not store is no line of the document.
    hubparts::EmptiesLedger::LineInputs inputs =
        hubparts::EmptiesLedger::LineInputs::Of(line, record->IsStorable());
    if (m_pLedger->IsUpToDate(index, inputs)) {
        // Every line's look, as a rebuild of every line leaves it.
        if (everyLine && inputs.storable) LockReturnPallets(line);
        return;
    }
    std::vector<hubparts::GridInclude> includes;
    if (inputs.storable) IncludesOfLine(line, supplier, includes);
    m_pLedger->SetLine(index, std::move(inputs), std::move(includes));
}

void CDGrigliaVuotiAcq::RebuildThroughLedger(
    DBTSlaveBuffered& lines, const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
    const DataStr& supplier, SqlRecord* edited, bool everyLine) {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (!params) return;
    if (!m_pLedger) m_pLedger = std::make_unique<hubparts::EmptiesLedger>();
    ForgetChangedMasterData();
    // What the includes were worked out under; a change starts the ledger again.
    const std::string key =
        std::to_string(m_nMasterGeneration) + '|' + (params->PacksUoMMoviment ? "P" : "-") +
        (params->BaseUoMMoviment ? "B" : "-") + (params->PalletManagement ? "M" : "-") +
        (IsReturnDocument() ? "R" : "-") + '|' + params->ReturnEmpty.GetString() + '|' +
        supplier.GetString();
    if (key != m_LedgerKey) {
        m_pLedger->Clear();
        m_LedgerKey = key;
        m_nLedgerRowsVersion = lines.GetRowsVersion() + 1;
    }
    const std::size_t known = m_pLedger->GetSize();
    if (!SyncLedgerLines(lines)) everyLine = true;
    if (everyLine) {
        for (std::size_t i = 0; i < m_pLedger->GetSize(); ++i)
            SyncLedgerLine(lines, i, lineOf, supplier, true);
    } else {
        for (std::size_t i = known; i < m_pLedger->GetSize(); ++i)
            SyncLedgerLine(lines, i, lineOf, supplier, false);
        const long index = edited ? m_pLedger->IndexOf(edited) : -1;
        if (index >= 0 && static_cast<std::size_t>(index) < known)
            SyncLedgerLine(lines, static_cast<std::size_t>(index), lineOf, supplier, false);
    }

    // The rows as the rebuild line by line leaves them: what the user typed kept, the
    // automatic rows in the order their container first appears, then the manual ones.
    RemoveRows(supplier);
    for (const hubparts::EmptiesLedger::Row& built : m_pLedger->Rows()) {
        const hubparts::GridInclude& last = *built.last;
        cratestables::TGrigliaVuotiAcqDetail* row = CaricaVuoto(last.empty);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq::RebuildThroughLedger")) continue;
        row->Supplier = supplier;
        row->Empty = last.empty;
        row->Description = last.description;
        row->DeliveredQty = built.DeliveredQty;
        row->ReturnedQty = built.ReturnedQty;
        row->DepositValue = last.depositValue;
        row->MarketListValue = last.marketListValue;
        row->IsOneWay = last.isOneWay;
        row->IsDeposit = last.isDeposit;
        CompleteIncludedRow(row);
        ReloadRows();
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
}

}  // namespace cratespurchaseshooks
