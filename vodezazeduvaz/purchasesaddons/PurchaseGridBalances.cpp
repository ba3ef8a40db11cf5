#include "vodezazeduvaz/purchasesaddons/PurchaseGridBalances.h"

#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

struct PurchaseGridBalances::BalanceGridRow {
    DataStr empty;
    DataQty delivered;
    DataQty returned;
    DataMon depositValue;
    DataMon marketListValue;
};

struct PurchaseGridBalances::StorageRow {
    DataStr item;
    DataQty initial;
    DataQty received;
    DataQty issued;
    double Balance() const { return initial.GetValue() + received.GetValue() - issued.GetValue(); }
};

namespace {

// Closes the table however the call ends.
class OpenBalanceTable {
public:
    OpenBalanceTable(SqlRecord* record, SqlSession* session) : m_Table(record, session) {
        m_Table.Open(false);
    }
    ~OpenBalanceTable() {
        if (m_Table.IsOpen()) m_Table.Close();
    }
    SqlTable* operator->() { return &m_Table; }

private:
    SqlTable m_Table;
};

}  // namespace

bool PurchaseGridBalances::FindBalanceGridRow(int row, BalanceGridRow& out) {
    cratestables::TGrigliaVuotiAcqDetail rec;
    OpenBalanceTable table(&rec, m_Grid.GetServerDocument()
                                     ? m_Grid.GetServerDocument()->GetReadOnlySqlSession()
                                     : nullptr);
    table->Select(rec.Empty);
    table->Select(rec.Document_Id);
    table->Select(rec.DocType);
    table->Select(rec.DepositValue);
    table->Select(rec.MarketListValue);
    table->SelectSqlFun(cwsprintf("SUM(%s)", table->GetColumnName(rec.TotalDeliveredQty).c_str()),
                        rec.TotalDeliveredQty);
    table->SelectSqlFun(cwsprintf("SUM(%s)", table->GetColumnName(rec.TotalReturnedQty).c_str()),
                        rec.TotalReturnedQty);
    table->AddFilterParam(rec.Document_Id, "P1");
    table->AddFilterParam(rec.DocType, "P2");
    table->AddGroupByColumn(rec.Empty);
    table->AddGroupByColumn(rec.Document_Id);
    table->AddGroupByColumn(rec.DocType);
    table->AddGroupByColumn(rec.DepositValue);
    table->AddGroupByColumn(rec.MarketListValue);
    // One container at two values gives two rows: keep their order fixed too.
    table->AddSortColumn(rec.Empty);
    table->AddSortColumn(rec.DepositValue);
    table->AddSortColumn(rec.MarketListValue);
    table->SetParamValue("P1", m_Grid.RitornaDocument_Id());
    table->SetParamValue("P2", m_Grid.RitornaDocType());
    table->Query();
    table->MoveFirst();
    for (int i = 1; i < row && !table->IsEOF(); ++i) table->MoveNext();
    if (table->IsEOF()) return false;
    out = {rec.Empty, rec.TotalDeliveredQty, rec.TotalReturnedQty, rec.DepositValue,
           rec.MarketListValue};
    return true;
}

std::vector<PurchaseGridBalances::StorageRow> PurchaseGridBalances::ReadStorageRows(
    const DataStr* item, bool supplierType) {
    erp::TItemsStorageQty rec;
    OpenBalanceTable table(&rec, m_Grid.GetServerDocument()
                                     ? m_Grid.GetServerDocument()->GetReadOnlySqlSession()
                                     : nullptr);
    table->SelectAll();
    table->AddFilterParam(rec.Storage, "P1");
    table->AddFilterParam(rec.FiscalYear, "P2");
    table->AddFilterParam(rec.FiscalPeriod, "P3");
    table->AddFilterParam(rec.Specificator, "P4");
    if (supplierType) table->AddFilterParam(rec.SpecificatorType, "P5");
    if (item) table->AddFilterParam(rec.Item, "P6");
    table->AddSortColumn(rec.Item);
    table->SetParamValue("P1", m_Grid.GetEmptyStorage());
    table->SetParamValue("P2", m_Grid.GetFiscalYear());
    table->SetParamValue("P3", m_Grid.GetFiscalPeriod());
    table->SetParamValue("P4", m_Grid.RitornaSupplier());
    if (supplierType) table->SetParamValue("P5", DataEnum(erp::enums::SpecificatorSupplier));
    if (item) table->SetParamValue("P6", *item);
    table->Query();
    std::vector<StorageRow> rows;
    for (table->MoveFirst(); !table->IsEOF(); table->MoveNext())
        rows.push_back({rec.Item, rec.InventoryQty, rec.DeliveredQty, rec.ReturnedQty});
    return rows;
}

bool PurchaseGridBalances::FindContainerRow(int row, StorageRow& out, DataStr& description) {
    const int wanted = row < 1 ? 1 : row;
    const DataStr supplier = m_Grid.RitornaSupplier();
    int seen = 0;
    for (const StorageRow& stored : ReadStorageRows(nullptr, false)) {
        cratestables::TRAnagraficaVuotiAcq reader(m_Grid.GetServerDocument());
        if (reader.FindRecord(stored.item, supplier) != TableReader::FOUND) continue;
        if (++seen < wanted) continue;
        out = stored;
        description = reader.GetRecord()->Description;
        return true;
    }
    return false;
}

bool PurchaseGridBalances::GridBalanceRow(int row, bool supplierType, DataStr& container,
                                          DataQty& delivered, DataQty& returned, DataQty& balance,
                                          DataMon& depositValue, DataMon& marketListValue) {
    BalanceGridRow grid;
    if (!FindBalanceGridRow(row, grid)) return false;
    container = grid.empty;
    delivered = grid.delivered;
    returned = grid.returned;
    depositValue = grid.depositValue;
    marketListValue = grid.marketListValue;
    const std::vector<StorageRow> stored = ReadStorageRows(&grid.empty, supplierType);
    balance = stored.empty() ? 0.0 : stored.front().Balance();
    return true;
}

DataBool PurchaseGridBalances::RapportoVuotiAcq(DataInt row, DataStr& container, DataQty& delivered,
                                                DataQty& returned, DataQty& balance,
                                                DataMon& depositValue, DataMon& marketListValue) {
    return GridBalanceRow(row, true, container, delivered, returned, balance, depositValue,
                          marketListValue);
}

DataBool PurchaseGridBalances::RapportoVuotiPlusAcq(DataInt row, DataStr& container,
                                                    DataStr& description, DataQty& delivered,
                                                    DataQty& returned, DataQty& balance,
                                                    DataMon& depositValue,
                                                    DataMon& marketListValue) {
    // Any specificator type of the supplier's code gives the balance here.
    if (!GridBalanceRow(row, false, container, delivered, returned, balance, depositValue,
                        marketListValue))
        return false;
    // A container the supplier's master lacks gives the reader's empty description.
    cratestables::TRAnagraficaVuotiAcq reader(m_Grid.GetServerDocument());
    reader.FindRecord(container, m_Grid.RitornaSupplier());
    description = reader.GetRecord()->Description;
    return true;
}

DataBool PurchaseGridBalances::RapportoVuotiInDepositoAcq(DataInt row, DataStr& container,
                                                          DataStr& description, DataQty& initial,
                                                          DataQty& received, DataQty& issued,
                                                          DataQty& balance) {
    StorageRow stored;
    DataStr found;
    if (!FindContainerRow(row, stored, found)) return false;
    description = found;
    container = stored.item;
    initial = stored.initial;
    received = stored.received;
    issued = stored.issued;
    balance = stored.Balance();
    return true;
}

DataBool PurchaseGridBalances::RapportoVuotiConStoricoAcq(
    DataInt row, DataStr& container, DataStr& description, DataQty& initial, DataQty& received,
    DataQty& issued, DataQty& docDelivered, DataQty& docReturned, DataQty& balance,
    DataMon& depositValue, DataMon& marketListValue) {
    StorageRow stored;
    DataStr found;
    if (!FindContainerRow(row, stored, found)) return false;
    cratestables::TRAnagraficaVuotiAcq reader(m_Grid.GetServerDocument());
    reader.FindRecord(stored.item, m_Grid.RitornaSupplier());
    description = found;
    depositValue = reader.GetRecord()->DepositValue;
    marketListValue = reader.GetRecord()->MarketListValue;
    cratestables::TGrigliaVuotiAcqDetail rec;
    OpenBalanceTable table(&rec, m_Grid.GetServerDocument()
                                     ? m_Grid.GetServerDocument()->GetUpdatableSqlSession()
                                     : nullptr);
    table->SelectAll();
    table->AddFilterParam(rec.Document_Id, "P1");
    table->AddFilterParam(rec.Empty, "P2");
    table->AddFilterParam(rec.DocType, "P3");
    // The last row's values win: make "last" the highest line.
    table->AddSortColumn(rec.Line);
    table->SetParamValue("P1", m_Grid.RitornaDocument_Id());
    table->SetParamValue("P2", stored.item);
    table->SetParamValue("P3", m_Grid.RitornaDocType());
    table->Query();
    container = stored.item;
    initial = stored.initial;
    received = stored.received;
    issued = stored.issued;
    double in = 0.0;
    double out = 0.0;
    for (table->MoveFirst(); !table->IsEOF(); table->MoveNext()) {
        in += rec.TotalDeliveredQty.GetValue();
        out += rec.TotalReturnedQty.GetValue();
        depositValue = rec.DepositValue;
        marketListValue = rec.MarketListValue;
    }
    docDelivered = in;
    docReturned = out;
    balance = stored.Balance();
    return true;
}

}  // namespace cratespurchaseshooks
