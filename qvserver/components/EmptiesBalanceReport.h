#pragma once
// The empties balances of one document for the host's reports, one report row per call,
// whatever the grid's record (a sales document's, a purchase document's). Rows are walked in a
// fixed order, so row n is the same row on every call; nothing is kept between calls.
#include <utility>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "qvserver/components/EmptiesBalanceSource.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

template <class Detail>
class EmptiesBalanceReport {
public:
    explicit EmptiesBalanceReport(EmptiesBalanceSource source) : m_Source(std::move(source)) {}

    // Row n of the document's grid (1-based, below 1 the first) with the partner's balance of
    // its container; false past the last row, with every output as it came.
    bool GridRow(int row, DataStr& container, DataQty& delivered, DataQty& returned,
                 DataQty& balance, DataMon& depositValue, DataMon& marketListValue) const {
        return GridRowOf(row, false, container, delivered, returned, balance, depositValue,
                         marketListValue);
    }

    // As `GridRow`, with the container's description.
    bool GridRowPlus(int row, DataStr& container, DataStr& description, DataQty& delivered,
                     DataQty& returned, DataQty& balance, DataMon& depositValue,
                     DataMon& marketListValue) const {
        if (!GridRowOf(row, m_Source.anyTypeWithDescription, container, delivered, returned,
                       balance, depositValue, marketListValue))
            return false;
        m_Source.findContainer(container, description);
        return true;
    }

    // The partner's n-th holding row among those that are its containers, in item order.
    bool HoldingRow(int row, DataStr& container, DataStr& description, DataQty& inventory,
                    DataQty& delivered, DataQty& returned, DataQty& balance) const {
        Holding holding;
        if (!FindHolding(row, holding, description)) return false;
        holding.CopyTo(container, inventory, delivered, returned, balance);
        return true;
    }

    // As `HoldingRow`, with what this document's rows of the container delivered and took back
    // and the values of its last row.
    bool HoldingRowWithHistory(int row, DataStr& container, DataStr& description,
                               DataQty& inventory, DataQty& delivered, DataQty& returned,
                               DataQty& docDelivered, DataQty& docReturned, DataQty& balance,
                               DataMon& depositValue, DataMon& marketListValue) const {
        Holding holding;
        if (!FindHolding(row, holding, description)) return false;
        m_Source.containerValues(holding.item, depositValue, marketListValue);
        Detail rec;
        OpenTable table(&rec, m_Source.historySession);
        table->SelectAll();
        table->AddFilterParam(rec.Empty, "P30");
        table->AddFilterParam(rec.Document_Id, "P31");
        table->AddFilterParam(rec.DocType, "P32");
        // The last row's values win: make "last" the highest line.
        table->AddSortColumn(rec.Empty);
        table->AddSortColumn(rec.Line);
        table->SetParamValue("P30", holding.item);
        table->SetParamValue("P31", m_Source.documentId);
        table->SetParamValue("P32", m_Source.docType);
        table->Query();
        holding.CopyTo(container, inventory, delivered, returned, balance);
        double docIn = 0.0;
        double docOut = 0.0;
        for (table->MoveFirst(); !table->IsEOF(); table->MoveNext()) {
            docIn += rec.TotalDeliveredQty.GetValue();
            docOut += rec.TotalReturnedQty.GetValue();
            depositValue = rec.DepositValue;
            marketListValue = rec.MarketListValue;
        }
        docDelivered = docIn;
        docReturned = docOut;
        return true;
    }

private:
    struct Holding {
        DataStr item;
        DataQty inventory;
        DataQty delivered;
        DataQty returned;
        double Balance() const {
            return inventory.GetValue() + delivered.GetValue() - returned.GetValue();
        }
        void CopyTo(DataStr& container, DataQty& inventoryOut, DataQty& deliveredOut,
                    DataQty& returnedOut, DataQty& balance) const {
            container = item;
            inventoryOut = inventory;
            deliveredOut = delivered;
            returnedOut = returned;
            balance = Balance();
        }
    };

    // Closes the table however the call ends.
    class OpenTable {
    public:
        OpenTable(SqlRecord* record, SqlSession* session) : m_Table(record, session) {
            m_Table.Open(false);
        }
        ~OpenTable() {
            if (m_Table.IsOpen()) m_Table.Close();
        }
        SqlTable* operator->() { return &m_Table; }
        SqlTable& operator*() { return m_Table; }

    private:
        SqlTable m_Table;
    };

    // The balance counts the partner's code of any specificator type when `anyType`.
    bool GridRowOf(int row, bool anyType, DataStr& container, DataQty& delivered, DataQty& returned,
                   DataQty& balance, DataMon& depositValue, DataMon& marketListValue) const {
        Detail rec;
        OpenTable table(&rec, m_Source.gridSession);
        if (!FindGridRow(*table, rec, row)) return false;
        container = rec.Empty;
        delivered = rec.TotalDeliveredQty;
        returned = rec.TotalReturnedQty;
        depositValue = rec.DepositValue;
        marketListValue = rec.MarketListValue;
        const std::vector<Holding> held = ReadHoldings(&container, anyType);
        balance = held.empty() ? 0.0 : held.front().Balance();
        return true;
    }

    bool FindGridRow(SqlTable& table, Detail& rec, int row) const {
        const bool perLine = m_Source.rowPerLine;
        // A container's rows summed by document and values.
        DataObj* const grouped[] = {&rec.Empty, &rec.Document_Id, &rec.DocType, &rec.DepositValue,
                                    &rec.MarketListValue};
        if (perLine) {
            table.SelectAll();
        } else {
            for (DataObj* column : grouped) table.Select(*column);
            table.SelectSqlFun(
                cwsprintf("SUM(%s)", table.GetColumnName(rec.TotalDeliveredQty).c_str()),
                rec.TotalDeliveredQty);
            table.SelectSqlFun(
                cwsprintf("SUM(%s)", table.GetColumnName(rec.TotalReturnedQty).c_str()),
                rec.TotalReturnedQty);
        }
        table.AddFilterParam(rec.Document_Id, "P2");
        table.AddFilterParam(rec.DocType, "P3");
        if (perLine) {
            table.AddFilterParam(rec.Line, "P4");
            table.AddSortColumn(rec.Line);
            table.AddSortColumn(rec.Empty);
        } else {
            for (DataObj* column : grouped) table.AddGroupByColumn(*column);
            // Groups of one container with different values come in a fixed order too.
            table.AddSortColumn(rec.Empty);
            table.AddSortColumn(rec.DepositValue);
            table.AddSortColumn(rec.MarketListValue);
        }
        table.SetParamValue("P2", m_Source.documentId);
        table.SetParamValue("P3", m_Source.docType);
        if (perLine) table.SetParamValue("P4", DataInt(row));
        table.Query();
        table.MoveFirst();
        for (int i = 1; i < (perLine ? 1 : row) && !table.IsEOF(); ++i) table.MoveNext();
        return !table.IsEOF();
    }

    // The partner's holding rows, by item; of one item when given, of its specificator type
    // unless `anyType`.
    std::vector<Holding> ReadHoldings(const DataStr* item, bool anyType) const {
        erp::TItemsStorageQty rec;
        OpenTable table(&rec, m_Source.gridSession);
        table->SelectAll();
        table->AddFilterParam(rec.Storage, "P20");
        table->AddFilterParam(rec.FiscalYear, "P21");
        table->AddFilterParam(rec.FiscalPeriod, "P22");
        table->AddFilterParam(rec.Specificator, "P23");
        if (!anyType) table->AddFilterParam(rec.SpecificatorType, "P24");
        if (item) table->AddFilterParam(rec.Item, "P25");
        table->AddSortColumn(rec.Item);
        table->SetParamValue("P20", m_Source.storage);
        table->SetParamValue("P21", m_Source.fiscalYear);
        table->SetParamValue("P22", m_Source.fiscalPeriod);
        table->SetParamValue("P23", m_Source.specificator);
        if (!anyType) table->SetParamValue("P24", m_Source.specificatorType);
        if (item) table->SetParamValue("P25", *item);
        table->Query();
        std::vector<Holding> rows;
        for (table->MoveFirst(); !table->IsEOF(); table->MoveNext())
            rows.push_back({rec.Item, rec.InventoryQty, rec.DeliveredQty, rec.ReturnedQty});
        return rows;
    }

    // The n-th holding row (1-based, below 1 the first) among those that are containers, and
    // the container's description.
    bool FindHolding(int row, Holding& out, DataStr& description) const {
        const int wanted = row < 1 ? 1 : row;
        int seen = 0;
        for (const Holding& holding : ReadHoldings(nullptr, m_Source.anyTypeInContainerWalk)) {
            DataStr found;
            if (!m_Source.findContainer(holding.item, found)) continue;
            if (++seen < wanted) continue;
            out = holding;
            description = found;
            return true;
        }
        return false;
    }

    const EmptiesBalanceSource m_Source;
};

}  // namespace hubparts
