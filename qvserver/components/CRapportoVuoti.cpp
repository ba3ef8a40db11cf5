/*
 * Answers a report's request for one row of a document's empties balances. Each row method builds
 * a fresh source from the document's keys, the parameters and the database, then hands it with the
 * row number to the shared balance report, which fills the outputs. The methods differ in the
 * report method they call and in the columns they return. The object does not change after
 * construction, so no call depends on an earlier one.
 */
#include "CRapportoVuoti.h"

#include "erp/core/HostEnums.h"
#include "qvserver/components/EmptiesBalanceReport.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TRVuotiCustomer.h"
#include "qvserver/dbl/TUTestaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CompanyInfo.h"

namespace hubparts {

namespace {

using SalesBalances = EmptiesBalanceReport<hubtables::TGrigliaVuotiDetail>;

// A code no longer among the containers gives the reader's defaults: an empty text.
bool FindSalesContainer(const DataStr& item, DataStr& description) {
    hubtables::TRVuoti reader;
    const bool found = reader.FindRecord(item) == TableReader::FOUND;
    // The description is copied whether or not the record was found, so the text of a previous row
    // never stays in the caller's variable. Only the return value tells a miss.
    description = reader.GetRecord()->Description;
    return found;
}

}  // namespace

// The keys and parameters are copied, so the caller's own may change or go. The session is only
// pointed to and must stay open as long as rows are asked for.
CRapportoVuoti::CRapportoVuoti(const DataStr& customer, const DataLng& documentId,
                               const DataEnum& docType,
                               const hubtables::TCalicoreDefault& parameters, SqlSession* session)
    : m_Customer(customer),
      m_DocumentId(documentId),
      m_DocType(docType),
      m_Parameters(parameters),
      m_pSession(session) {}

// With a parameter storage of B, a header whose phase-1 storage is A gives A; a header with that
// field blank, or no header at all, gives B.
DataStr CRapportoVuoti::GetEmptyStorage() const {
    hubtables::TUTestaVuoti header;
    if (header.FindRecord(m_DocumentId, m_DocType, false) == TableUpdater::FOUND &&
        !header.GetRecord()->StoragePhase1.IsEmpty())
        return header.GetRecord()->StoragePhase1;
    return m_Parameters.EmptyStorage;
}

EmptiesBalanceSource CRapportoVuoti::Source() const {
    EmptiesBalanceSource source;
    source.documentId = m_DocumentId;
    source.docType = m_DocType;
    // The grid and the history are read through the same session, and a null one is passed on as
    // null.
    source.gridSession = m_pSession;
    source.historySession = m_pSession;
    source.rowPerLine = m_Parameters.IsEmptyDivision;
    CompanyInfo* company = AfxGetCompanyInfo();
    source.storage = GetEmptyStorage();
    source.fiscalYear = DataInt(company->GetFiscalYearNo());
    // The period follows the application date, not the date of the document.
    source.fiscalPeriod = DataInt(company->GetFiscalPeriodNo(AfxGetApplicationDate()));
    source.specificator = m_Customer;
    source.specificatorType = DataEnum(erp::enums::SpecificatorCustomer);
    source.findContainer = FindSalesContainer;
    // The customer's own values of a container stand before the container's.
    source.containerValues = [customer = m_Customer](const DataStr& item, DataMon& depositValue,
                                                     DataMon& marketListValue) {
        hubtables::TRVuoti containers;
        // The outputs are written only on a hit, so an item found in neither table leaves the
        // caller's values as they were passed in.
        if (containers.FindRecord(item) == TableReader::FOUND) {
            depositValue = containers.GetRecord()->DepositValue;
            marketListValue = containers.GetRecord()->MarketListValue;
        }
        hubtables::TRVuotiCustomer own;
        // A customer record replaces both values together, zeros included: container values of 5
        // and 8 with customer values of 6 and 0 give 6 and 0, not 6 and 8.
        if (own.FindRecord(customer, item, DataBool(true)) == TableReader::FOUND) {
            depositValue = own.GetRecord()->DepositValue;
            marketListValue = own.GetRecord()->MarketListValue;
        }
    };
    return source;
}

DataBool CRapportoVuoti::RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered,
                                       DataQty& returned, DataQty& balance, DataMon& depositValue,
                                       DataMon& marketListValue) {
    // The source is rebuilt for each row, so a report of ten rows looks the storage up ten times.
    return SalesBalances(Source()).GridRow(row, container, delivered, returned, balance,
                                           depositValue, marketListValue);
}

DataBool CRapportoVuoti::RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                                           DataQty& delivered, DataQty& returned, DataQty& balance,
                                           DataMon& depositValue, DataMon& marketListValue) {
    return SalesBalances(Source()).GridRowPlus(row, container, description, delivered, returned,
                                               balance, depositValue, marketListValue);
}

DataBool CRapportoVuoti::RapportoVuotiInStorageCustomer(DataInt row, DataStr& container,
                                                        DataStr& description, DataQty& inventory,
                                                        DataQty& delivered, DataQty& returned,
                                                        DataQty& balance) {
    return SalesBalances(Source()).HoldingRow(row, container, description, inventory, delivered,
                                              returned, balance);
}

DataBool CRapportoVuoti::RapportoVuotiConStorico(DataInt row, DataStr& container,
                                                 DataStr& description, DataQty& inventory,
                                                 DataQty& delivered, DataQty& returned,
                                                 DataQty& docDelivered, DataQty& docReturned,
                                                 DataQty& balance, DataMon& depositValue,
                                                 DataMon& marketListValue) {
    return SalesBalances(Source()).HoldingRowWithHistory(
        row, container, description, inventory, delivered, returned, docDelivered, docReturned,
        balance, depositValue, marketListValue);
}

}  // namespace hubparts
