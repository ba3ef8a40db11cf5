/*
 * Declares an item record over the table BN_Items and two ways to look it up by code, one for
 * reading and one that can also lock for an update. Both searches are created with the record's
 * runtime class, which is what makes the static casts in GetRecord valid. An empty code is
 * reported to the base class as an empty query.
 */
#pragma once
// The item table the benchmarks read and write, with its reader and updater written as a
// table library writes them.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"
#include "tboledb/SqlRecord.h"

class TBenchItem : public SqlRecord {
    DECLARE_DYNCREATE(TBenchItem)
public:
    explicit TBenchItem(bool init = true);
    TB_RECORD_COPY(TBenchItem)
    static const char* GetStaticName() { return "BN_Items"; }
    void BindRecord() override;

    DataStr Item;  // upper case, unique
    DataStr Description;
    DataStr BaseUoM;
    DataQty MinStock;
    DataMon BasePrice;
    DataMon StandardCost;
    DataBool Disabled;
    DataDate ValidFrom;
};

class TRBenchItem : public TableReader {
public:
    TRBenchItem() : TableReader(RUNTIME_CLASS(TBenchItem)) {}
    FindResult FindRecord(const DataStr& item);
    TBenchItem* GetRecord() const { return static_cast<TBenchItem*>(m_pRecord.get()); }

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Item.IsEmpty(); }

private:
    // Holds the key between FindRecord and the query hooks, which take no arguments.
    DataStr m_Item;
};

class TUBenchItem : public TableUpdater {
public:
    TUBenchItem() : TableUpdater(RUNTIME_CLASS(TBenchItem)) {}
    FindResult FindRecord(const DataStr& item, bool lock);
    TBenchItem* GetRecord() const { return static_cast<TBenchItem*>(m_pRecord.get()); }

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Item.IsEmpty(); }

private:
    // Must be set before the base class's FindRecord runs, since IsEmptyQuery and OnPrepareQuery
    // read it.
    DataStr m_Item;
};
