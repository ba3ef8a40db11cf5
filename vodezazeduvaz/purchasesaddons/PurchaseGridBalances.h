#pragma once
// The supplier's empties balances the reports read row by row: the document's grid by container,
// or the supplier's containers in the empties storage by item. Nothing is kept between calls:
// each call reads the database again, so row n names the same row on every call.
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT PurchaseGridBalances {
public:
    explicit PurchaseGridBalances(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}

    // One row per call (1-based, below 1 the first); false past the last row, with every output
    // as it came.
    DataBool RapportoVuotiAcq(DataInt row, DataStr& container, DataQty& delivered,
                              DataQty& returned, DataQty& balance, DataMon& depositValue,
                              DataMon& marketListValue);
    DataBool RapportoVuotiPlusAcq(DataInt row, DataStr& container, DataStr& description,
                                  DataQty& delivered, DataQty& returned, DataQty& balance,
                                  DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiInDepositoAcq(DataInt row, DataStr& container, DataStr& description,
                                        DataQty& initial, DataQty& received, DataQty& issued,
                                        DataQty& balance);
    DataBool RapportoVuotiConStoricoAcq(DataInt row, DataStr& container, DataStr& description,
                                        DataQty& initial, DataQty& received, DataQty& issued,
                                        DataQty& docDelivered, DataQty& docReturned,
                                        DataQty& balance, DataMon& depositValue,
                                        DataMon& marketListValue);

private:
    struct BalanceGridRow;
    struct StorageRow;
    bool FindBalanceGridRow(int row, BalanceGridRow& out);
    bool GridBalanceRow(int row, bool supplierType, DataStr& container, DataQty& delivered,
                        DataQty& returned, DataQty& balance, DataMon& depositValue,
                        DataMon& marketListValue);
    // The supplier's storage rows at the empties storage, in item order; of one item when
    // given, of the supplier's specificator type only when `supplierType`.
    std::vector<StorageRow> ReadStorageRows(const DataStr* item, bool supplierType);
    // The n-th of the supplier's storage rows whose item is one of its containers.
    bool FindContainerRow(int row, StorageRow& out, DataStr& description);

    CDGrigliaVuotiAcq& m_Grid;
};

}  // namespace cratespurchaseshooks
