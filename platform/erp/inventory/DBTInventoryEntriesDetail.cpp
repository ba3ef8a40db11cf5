/*
 * Keeps the lines of an inventory entry and moves stock when they are saved or deleted. Rows are
 * loaded by the header's entry id in line order, and the row hooks copy the header's id and
 * posting date into each line, so the header needs both before its lines are keyed. A save unposts
 * the old rows against the old header, posts the current rows against the current header, and then
 * lets the base class store them. A delete unposts the old rows and passes on to the base class.
 */
#include "erp/inventory/DBTInventoryEntriesDetail.h"

#include <algorithm>

#include "erp/inventory/InventoryStockPosting.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTInventoryEntriesDetail, DBTSlaveBuffered)

DBTInventoryEntriesDetail::DBTInventoryEntriesDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TInventoryEntriesDetail), document, "InventoryEntriesDetail") {
}

TInventoryEntriesDetail* DBTInventoryEntriesDetail::GetLine(int row) const {
    return dynamic_cast<TInventoryEntriesDetail*>(GetRow(row));
}

TInventoryEntriesDetail* DBTInventoryEntriesDetail::GetOldLine(int row) const {
    return dynamic_cast<TInventoryEntriesDetail*>(GetOldRow(row));
}

TInventoryEntriesDetail* DBTInventoryEntriesDetail::GetPrototype() const {
    return dynamic_cast<TInventoryEntriesDetail*>(GetRecord());
}

TInventoryEntries* DBTInventoryEntriesDetail::GetEntries() const {
    return dynamic_cast<TInventoryEntries*>(GetMasterRecord());
}

// Null without a master or an old header record; UnpostStoredLines then takes nothing out.
TInventoryEntries* DBTInventoryEntriesDetail::GetOldEntries() const {
    return GetMaster() ? dynamic_cast<TInventoryEntries*>(GetMaster()->GetOldRecord()) : nullptr;
}

void DBTInventoryEntriesDetail::OnDefineQuery() {
    m_pTable->SelectAll();
    // P1 gets its value in OnPrepareQuery, so the name must be the same in both methods.
    m_pTable->AddFilterParam(GetPrototype()->EntryId, "P1");
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTInventoryEntriesDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetEntries()->EntryId);
}

int DBTInventoryEntriesDetail::NextLineNo() const {
    int highest = 0;
    for (int i = 0; i < GetSize(); ++i) highest = std::max(highest, int(GetLine(i)->Line));
    return highest + 1;
}

void DBTInventoryEntriesDetail::OnPrepareRow(int, SqlRecord* record) {
    auto* line = dynamic_cast<TInventoryEntriesDetail*>(record);
    line->EntryId = GetEntries()->EntryId;
    line->PostingDate = GetEntries()->PostingDate;
    line->Line = NextLineNo();
}

void DBTInventoryEntriesDetail::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TInventoryEntriesDetail*>(record);
    line->EntryId = GetEntries()->EntryId;
    line->PostingDate = GetEntries()->PostingDate;
    // A positive number is kept, so a later save does not renumber the line; 0 or less counts as
    // unnumbered.
    if (line->Line <= 0) line->Line = NextLineNo();
}

DataObj* DBTInventoryEntriesDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TInventoryEntriesDetail*>(record);
    if (line->Item.IsEmpty()) {
        SetError(cwsprintf("Inventory entry line %d has no item", int(line->Line)), &line->Item);
        return &line->Item;
    }
    return nullptr;
}

// The lines share their header's entry id, so the line number is what can clash.
DataObj* DBTInventoryEntriesDetail::GetDuplicateKeyPos(SqlRecord* record) {
    return &dynamic_cast<TInventoryEntriesDetail*>(record)->Line;
}

std::string DBTInventoryEntriesDetail::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf("Inventory entry line %d appears twice",
                     int(dynamic_cast<TInventoryEntriesDetail*>(record)->Line));
}

// Old rows go with the old header, so that a changed reason or storage is reversed on the values
// that were stored, not on the new ones.
void DBTInventoryEntriesDetail::UnpostStoredLines() {
    const TInventoryEntries* stored = GetOldEntries();
    if (!stored) return;
    InventoryStockPosting posting(GetDocument());
    for (int i = 0; i < GetOldSize(); ++i) posting.Unpost(*stored, *GetOldLine(i));
}

// With a reason that increases stock, a line changed from 5 to 8 takes 5 out and puts 8 in, a net
// 3.
void DBTInventoryEntriesDetail::StoreData(bool newRecord) {
    if (!IsReadOnly()) {
        UnpostStoredLines();
        // Read here, after every before-save step, so that the stock moves as the lines and
        // the reason are stored.
        TRInventoryReasons reasons(GetDocument());
        reasons.FindRecord(GetEntries()->Reason);
        InventoryStockPosting posting(GetDocument());
        for (int i = 0; i < GetSize(); ++i) {
            TInventoryEntriesDetail* line = GetLine(i);
            if (line->IsStorable()) posting.Post(*GetEntries(), *reasons.GetRecord(), *line);
        }
    }
    DBTSlaveBuffered::StoreData(newRecord);
}

void DBTInventoryEntriesDetail::DeleteData() {
    if (!IsReadOnly()) UnpostStoredLines();
    DBTSlaveBuffered::DeleteData();
}

}  // namespace erp
