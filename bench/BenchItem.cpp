/*
 * Maps the item record's fields to their columns and gives the reader and the updater the same
 * search by item code. FindRecord keeps the key in m_Item before handing over to the base class,
 * and OnPrepareQuery puts that key into P1, the parameter OnDefineQuery declared for the filter on
 * Item.
 */
#include "BenchItem.h"

#include "tboledb/SqlTable.h"

IMPLEMENT_DYNCREATE(TBenchItem, SqlRecord)

TBenchItem::TBenchItem(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TBenchItem::BindRecord() {
    // The position runs on from the base's own and ends in EndBindData, so a new field has to be
    // bound before that call.
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "BaseUoM", BaseUoM);
    BindDataObj(i++, "MinStock", MinStock);
    BindDataObj(i++, "BasePrice", BasePrice);
    BindDataObj(i++, "StandardCost", StandardCost);
    BindDataObj(i++, "Disabled", Disabled);
    BindDataObj(i++, "ValidFrom", ValidFrom);
    EndBindData(i);
}

TableReader::FindResult TRBenchItem::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableReader::FindRecord();
}

void TRBenchItem::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetRecord()->Item);
    m_pTable->AddParam("P1", GetRecord()->Item);
}

void TRBenchItem::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
}

TableReader::FindResult TUBenchItem::FindRecord(const DataStr& item, bool lock) {
    m_Item = item;
    return TableUpdater::FindRecord(lock);
}

void TUBenchItem::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetRecord()->Item);
    m_pTable->AddParam("P1", GetRecord()->Item);
}

void TUBenchItem::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
}
