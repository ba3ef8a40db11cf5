#pragma once
#include "qvserver/components/EmptiesBalanceSource.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class SqlSession;

namespace hubparts {

// The empties of one document for the host's reports, one report row per call. Rows are
// walked in a fixed order (container, then the grouped values), so row n is the same row on
// every call; holding rows that are not containers are never counted. Nothing is kept
// between calls: each call reads the database again.
class TB_EXPORT CRapportoVuoti {
public:
    // The grid's document keys and parameters, and the host document's session (the
    // default one when null).
    CRapportoVuoti(const DataStr& customer, const DataLng& documentId, const DataEnum& docType,
                   const hubtables::TCalicoreDefault& parameters, SqlSession* session = nullptr);

    DataBool RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered, DataQty& returned,
                           DataQty& balance, DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                               DataQty& delivered, DataQty& returned, DataQty& balance,
                               DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiInStorageCustomer(DataInt row, DataStr& container, DataStr& description,
                                            DataQty& inventory, DataQty& delivered,
                                            DataQty& returned, DataQty& balance);
    DataBool RapportoVuotiConStorico(DataInt row, DataStr& container, DataStr& description,
                                     DataQty& inventory, DataQty& delivered, DataQty& returned,
                                     DataQty& docDelivered, DataQty& docReturned, DataQty& balance,
                                     DataMon& depositValue, DataMon& marketListValue);

    // The header's phase-1 storage, else the parameters' empties storage.
    DataStr GetEmptyStorage() const;

private:
    // What the shared balances read for this document, as the database says now.
    EmptiesBalanceSource Source() const;

    DataStr m_Customer;
    DataLng m_DocumentId;
    DataEnum m_DocType;
    hubtables::TCalicoreDefault m_Parameters;
    SqlSession* m_pSession;
};

}  // namespace hubparts
