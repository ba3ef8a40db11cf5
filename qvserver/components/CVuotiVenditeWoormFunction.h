#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/inventory/TRItemsStorageQty.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TRItems.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

// Quantity of a container on hand in a storage and specificator at a date, for reports: the
// period's opening quantity moved by the period's inventory entries up to the date. One
// object serves a whole report run and keeps its queries prepared between calls.
class TB_EXPORT CVuotiVenditeWoormFunction : public CObject {
    DECLARE_DYNAMIC(CVuotiVenditeWoormFunction)
public:
    CVuotiVenditeWoormFunction();
    ~CVuotiVenditeWoormFunction() override;
    CVuotiVenditeWoormFunction(const CVuotiVenditeWoormFunction&) = delete;
    CVuotiVenditeWoormFunction& operator=(const CVuotiVenditeWoormFunction&) = delete;

    bool OpenTables();
    bool CloseTables();

    // The unused integer is kept for the by-name signature.
    DataQty OnHandToDateForStorage(DataDate& date, DataInt&, DataStr& item, DataStr& storage,
                                   DataEnum& specificatorType, DataStr& specificator);
    // False when the entries could not be read; the quantity is then 0, never a partial sum.
    bool ReadEntriesStorage(DataStr* item, DataDate dateFrom, DataDate dateTo, DataInt* fiscalYear,
                            DataInt* fiscalPeriod, DataBool = DataBool());

    const DataQty& GetOnHandQty() const { return m_OnHandQty; }
    // Whether the last computation failed, and why.
    bool LastCallFailed() const { return m_bLastFailed; }
    const std::string& GetLastError() const { return m_LastError; }

private:
    bool OpenTableHeaderForStorage();
    bool OpenTableDetail();
    void CloseTableHeader();
    void CloseTableDetail();
    void DefineQueryHeadForStorage();
    void DefineQueryDetail();
    void PrepareQueryTestaForStorage(DataDate dateFrom, DataDate dateTo);
    void PrepareQueryDetail(DataStr* item, DataLng* entryId);
    void Initialize(DataInt* fiscalYear, DataInt* fiscalPeriod, DataStr* item);
    void ConvertInBaseUnitOfMeas(erp::TItem* item, erp::TInventoryEntriesDetail* line,
                                 erp::ConversionsUoM* conversions);
    void ApplyAction(const erp::TInventoryReasons& reason, int selector, bool adds);
    bool MatchesPhase(const DataStr& storage, const DataEnum& specificatorType,
                      const DataStr& specificator) const;
    void LoadFiscalYears();
    bool InFiscalYears(const DataDate& date) const;

    DataQty m_OnHandQty;
    DataQty m_LineQty;
    DataStr m_Storage;
    DataEnum m_SpecificatorType;
    DataStr m_Specificator;
    std::unique_ptr<erp::TInventoryEntries> m_pRecHeader;
    std::unique_ptr<erp::TInventoryEntriesDetail> m_pRecDetail;
    std::unique_ptr<SqlTable> m_pTblHeader;
    std::unique_ptr<SqlTable> m_pTblDetail;
    std::unique_ptr<erp::TRInventoryReasons> m_pTRInventoryReasons;
    std::unique_ptr<erp::TRItems> m_pTRItems;
    std::unique_ptr<erp::TRItemsStorageQty> m_pTRItemsStorageQty;
    std::unique_ptr<erp::ConversionsUoM> m_pConversions;
    // First and last day of each fiscal year the company has entered; none: calendar years.
    std::vector<std::pair<DataDate, DataDate>> m_FiscalYears;
    bool m_bLastFailed = false;
    std::string m_LastError;
};

}  // namespace hubparts
