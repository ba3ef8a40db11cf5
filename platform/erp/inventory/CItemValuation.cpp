/*
 * Works out an item's stock on hand from its stored balances. The date is turned into a fiscal
 * year and period, and one query sums the latest balance of each storage and holder up to that
 * period.
 */
#include "erp/inventory/CItemValuation.h"

#include <string>
#include <variant>

#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/DataInt.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"

namespace erp {

DataQty CItemFiscalData::GetOnHandInDate(const DataStr& item, const DataDate& date,
                                         const DataStr& storage) {
    DataInt year;
    DataInt period;
    if (item.IsEmpty() || !AfxGetCompanyInfo()->SetFiscalDataFromDate(date, year, period))
        return DataQty(0.0);
    // An empty storage means every storage, just as "-" does.
    const bool everyStorage = storage.IsEmpty() || storage.GetString() == "-";
    const std::string table = TItemsStorageQty::GetStaticName();
    // Balances are cumulative, so only the latest period counts. With rows for periods 1, 3 and 6
    // and a date in period 4, period 3 is used: 10 in inventory, 2 delivered and 1 returned give
    // 11.
    std::string sql =
        "SELECT SUM(s.InventoryQty + s.DeliveredQty - s.ReturnedQty) FROM " + table +
        " s WHERE s.FiscalYear = ? AND s.Item = ? AND s.FiscalPeriod = (SELECT MAX(t.FiscalPeriod) "
        "FROM " + table +
        " t WHERE t.FiscalYear = s.FiscalYear AND t.Item = s.Item AND t.Storage = s.Storage AND "
        "t.SpecificatorType = s.SpecificatorType AND t.Specificator = s.Specificator AND "
        "t.FiscalPeriod <= ?)";
    // The order must follow the question marks in the SQL; the optional storage comes last in
    // both.
    std::vector<DbValue> params{static_cast<long long>(int(year)), item.GetString(),
                                static_cast<long long>(int(period))};
    if (!everyStorage) {
        sql += " AND s.Storage = ?";
        params.emplace_back(storage.GetString());
    }
    const auto rows = AfxGetDefaultSqlConnection()->Query(sql, params);
    if (rows.empty() || rows[0].empty()) return DataQty(0.0);
    // The sum may arrive as a real or a whole number. With no matching rows SUM is null, which
    // ends as 0.
    if (const auto* real = std::get_if<double>(&rows[0][0])) return DataQty(*real);
    if (const auto* whole = std::get_if<long long>(&rows[0][0]))
        return DataQty(static_cast<double>(*whole));
    return DataQty(0.0);
}

}  // namespace erp
