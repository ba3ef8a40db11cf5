#include "CRapportoVuoti.h"

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TRVuotiCustomer.h"
#include "qvserver/dbl/TUTestaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

namespace {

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

bool IsContainer(const DataStr& item) {
    hubtables::TRVuoti reader;
    return reader.FindRecord(item) == TableReader::FOUND;
}

// Moves from the first row `row - 1` times; false at the end of the result.
bool MoveTo(SqlTable& table, int row) {
    table.MoveFirst();
    for (int i = 1; i < row && !table.IsEOF(); ++i) table.MoveNext();
    return !table.IsEOF();
}

}  // namespace

CRapportoVuoti::CRapportoVuoti(const DataStr& customer, const DataLng& documentId,
                               const DataEnum& docType,
                               const hubtables::TCalicoreDefault& parameters, SqlSession* session)
    : m_Customer(customer),
      m_DocumentId(documentId),
      m_DocType(docType),
      m_Parameters(parameters),
      m_pSession(session) {}

double CRapportoVuoti::Holding::Balance() const {
    return inventory.GetValue() + delivered.GetValue() - returned.GetValue();
}

DataStr CRapportoVuoti::GetEmptyStorage() const {
    hubtables::TUTestaVuoti header;
    if (header.FindRecord(m_DocumentId, m_DocType, false) == TableUpdater::FOUND &&
        !header.GetRecord()->StoragePhase1.IsEmpty())
        return header.GetRecord()->StoragePhase1;
    return m_Parameters.EmptyStorage;
}

bool CRapportoVuoti::FindGridRow(int row, GridRow& out) const {
    hubtables::TGrigliaVuotiDetail rec;
    OpenTable table(&rec, m_pSession);
    if (m_Parameters.IsEmptyDivision) {
        table->SelectAll();
    } else {
        table->Select(rec.Empty);
        table->Select(rec.Document_Id);
        table->Select(rec.DocType);
        table->Select(rec.DepositValue);
        table->Select(rec.MarketListValue);
        table->SelectSqlFun(
            cwsprintf("SUM(%s)", table->GetColumnName(rec.TotalDeliveredQty).c_str()),
            rec.TotalDeliveredQty);
        table->SelectSqlFun(
            cwsprintf("SUM(%s)", table->GetColumnName(rec.TotalReturnedQty).c_str()),
            rec.TotalReturnedQty);
    }
    table->AddFilterParam(rec.Document_Id, "P2");
    table->AddFilterParam(rec.DocType, "P3");
    if (m_Parameters.IsEmptyDivision) {
        table->AddFilterParam(rec.Line, "P4");
        table->AddSortColumn(rec.Line);
        table->AddSortColumn(rec.Empty);
    } else {
        table->AddGroupByColumn(rec.Empty);
        table->AddGroupByColumn(rec.Document_Id);
        table->AddGroupByColumn(rec.DocType);
        table->AddGroupByColumn(rec.DepositValue);
        table->AddGroupByColumn(rec.MarketListValue);
        // Groups of one container with different values come in a fixed order too.
        table->AddSortColumn(rec.Empty);
        table->AddSortColumn(rec.DepositValue);
        table->AddSortColumn(rec.MarketListValue);
    }
    table->SetParamValue("P2", m_DocumentId);
    table->SetParamValue("P3", m_DocType);
    if (m_Parameters.IsEmptyDivision) table->SetParamValue("P4", DataInt(row));
    table->Query();
    if (!MoveTo(*table, m_Parameters.IsEmptyDivision ? 1 : row)) return false;
    out = {rec.Empty, rec.TotalDeliveredQty, rec.TotalReturnedQty, rec.DepositValue,
           rec.MarketListValue};
    return true;
}

std::vector<CRapportoVuoti::Holding> CRapportoVuoti::ReadHoldings(const DataStr* item) const {
    erp::TItemsStorageQty rec;
    OpenTable table(&rec, m_pSession);
    table->SelectAll();
    table->AddFilterParam(rec.Storage, "P20");
    table->AddFilterParam(rec.FiscalYear, "P21");
    table->AddFilterParam(rec.FiscalPeriod, "P22");
    table->AddFilterParam(rec.Specificator, "P23");
    table->AddFilterParam(rec.SpecificatorType, "P24");
    if (item) {
        table->AddFilterParam(rec.Item, "P25");
    }
    table->AddSortColumn(rec.Item);
    CompanyInfo* company = AfxGetCompanyInfo();
    table->SetParamValue("P20", GetEmptyStorage());
    table->SetParamValue("P21", DataInt(company->GetFiscalYearNo()));
    table->SetParamValue("P22", DataInt(company->GetFiscalPeriodNo(AfxGetApplicationDate())));
    table->SetParamValue("P23", m_Customer);
    table->SetParamValue("P24", DataEnum(erp::enums::SpecificatorCustomer));
    if (item) table->SetParamValue("P25", *item);
    table->Query();
    std::vector<Holding> rows;
    for (table->MoveFirst(); !table->IsEOF(); table->MoveNext())
        rows.push_back({rec.Item, rec.InventoryQty, rec.DeliveredQty, rec.ReturnedQty});
    return rows;
}

bool CRapportoVuoti::FindHolding(int row, Holding& out) const {
    const int wanted = row < 1 ? 1 : row;
    int seen = 0;
    for (const Holding& holding : ReadHoldings(nullptr)) {
        if (!IsContainer(holding.item)) continue;
        if (++seen == wanted) {
            out = holding;
            return true;
        }
    }
    return false;
}

double CRapportoVuoti::BalanceOf(const DataStr& container) const {
    const std::vector<Holding> rows = ReadHoldings(&container);
    return rows.empty() ? 0.0 : rows.front().Balance();
}

DataBool CRapportoVuoti::RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered,
                                       DataQty& returned, DataQty& balance, DataMon& depositValue,
                                       DataMon& marketListValue) {
    GridRow grid;
    if (!FindGridRow(row, grid)) return false;
    container = grid.empty;
    delivered = grid.delivered;
    returned = grid.returned;
    depositValue = grid.depositValue;
    marketListValue = grid.marketListValue;
    balance = BalanceOf(grid.empty);
    return true;
}

DataBool CRapportoVuoti::RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                                           DataQty& delivered, DataQty& returned, DataQty& balance,
                                           DataMon& depositValue, DataMon& marketListValue) {
    if (!RapportoVuoti(row, container, delivered, returned, balance, depositValue, marketListValue))
        return false;
    // A code no longer among the containers gives the reader's defaults: an empty text.
    hubtables::TRVuoti reader;
    reader.FindRecord(container);
    description = reader.GetRecord()->Description;
    return true;
}

DataBool CRapportoVuoti::RapportoVuotiInStorageCustomer(DataInt row, DataStr& container,
                                                        DataStr& description, DataQty& inventory,
                                                        DataQty& delivered, DataQty& returned,
                                                        DataQty& balance) {
    Holding holding;
    if (!FindHolding(row, holding)) return false;
    hubtables::TRVuoti reader;
    reader.FindRecord(holding.item);
    description = reader.GetRecord()->Description;
    container = holding.item;
    inventory = holding.inventory;
    delivered = holding.delivered;
    returned = holding.returned;
    balance = holding.Balance();
    return true;
}

DataBool CRapportoVuoti::RapportoVuotiConStorico(DataInt row, DataStr& container,
                                                 DataStr& description, DataQty& inventory,
                                                 DataQty& delivered, DataQty& returned,
                                                 DataQty& docDelivered, DataQty& docReturned,
                                                 DataQty& balance, DataMon& depositValue,
                                                 DataMon& marketListValue) {
    Holding holding;
    if (!FindHolding(row, holding)) return false;
    hubtables::TRVuoti containers;
    if (containers.FindRecord(holding.item) == TableReader::FOUND) {
        const hubtables::TVuoti& found = *containers.GetRecord();
        description = found.Description;
        depositValue = found.DepositValue;
        marketListValue = found.MarketListValue;
    }
    hubtables::TRVuotiCustomer customer;
    if (customer.FindRecord(m_Customer, holding.item, DataBool(true)) == TableReader::FOUND) {
        depositValue = customer.GetRecord()->DepositValue;
        marketListValue = customer.GetRecord()->MarketListValue;
    }
    hubtables::TGrigliaVuotiDetail rec;
    OpenTable table(&rec, m_pSession);
    table->SelectAll();
    table->AddFilterParam(rec.Empty, "P30");
    table->AddFilterParam(rec.Document_Id, "P31");
    table->AddFilterParam(rec.DocType, "P32");
    // The last row's values win: make "last" the highest line.
    table->AddSortColumn(rec.Empty);
    table->AddSortColumn(rec.Line);
    table->SetParamValue("P30", holding.item);
    table->SetParamValue("P31", m_DocumentId);
    table->SetParamValue("P32", m_DocType);
    table->Query();
    container = holding.item;
    inventory = holding.inventory;
    delivered = holding.delivered;
    returned = holding.returned;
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
    balance = holding.Balance();
    return true;
}

}  // namespace hubparts
