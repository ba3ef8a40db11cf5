#pragma once
#include <memory>

#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/DBTInventoryEntries.h"
#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class HKLInventoryReasons;
class TRInventoryReasons;

// The inventory-entries document: a header and its lines. Saving it moves the item-storage
// quantities as the entry's reason says (see DBTInventoryEntriesDetail); deleting it takes
// them back. A new entry is shown with a provisional id and today's application date.
class DInventoryEntries : public CAbstractFormDoc, public ADMTransactionsInventoryObj {
    DECLARE_DYNCREATE(DInventoryEntries)
public:
    DInventoryEntries();
    ~DInventoryEntries() override;

    CAbstractFormDoc* GetDocument() const override { return const_cast<DInventoryEntries*>(this); }
    TInventoryEntries* GetHeader() const override;
    TInventoryEntriesDetail* AddLine() override;
    TInventoryReasons* GetReasonRecord() const override;
    DBTInventoryEntriesDetail* GetLinesDBT() const override;
    bool ADMEditDocument() override;
    bool ADMFetchDocument() override;
    int GetNextLineNo() const override;
    bool DoReasonChanged(int presets) override;
    bool DoItemChanged(const TItem* item, TInventoryEntriesDetail* line, bool = false) override;
    bool DoQuantityChanged(TInventoryEntriesDetail* line, int = 0) override;

    DBTInventoryEntries* GetEntriesDBT() const;
    // The amounts that follow from the line's unit value: the net price (less Discount1, then
    // Discount2), the line amount (quantity by net price) and the discount amount (quantity
    // by unit value, less the line amount), both rounded to 2 decimals. With `updateView`
    // the view shows them at once.
    void CalculateLine(TInventoryEntriesDetail* line, bool updateView);
    // The line takes `unitValue` (a price its source line carries): the amounts that followed
    // from its former unit value are cleared and calculated again.
    void RevalueLine(TInventoryEntriesDetail* line, const DataMon& unitValue);

    // The entry state, which tells the hooks that value the lines from their source lines
    // which side's prices they take: kSalesValuation (a customer's entry: the sale prices of
    // its sales and sale-order lines), kPurchaseValuation (a supplier's entry: the purchase
    // prices of its purchase-document and purchase-order lines). The save sets it from the
    // entry's customer/supplier type, unless code set kKeepLineValues: an entry saved with
    // line values of its own choosing (a posting that priced its lines) keeps them.
    enum EntryState { kSalesValuation = 0, kPurchaseValuation = 1, kKeepLineValues = 2 };
    int m_nEntryState = kSalesValuation;
    HKLInventoryReasons* GetReasonLink() const { return m_pReasonLink; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;

private:
    // False, with an error, when the reason record names a reason the entry does not have.
    bool IsOfTheReasonAsked();
    bool Refuse(const std::string& text);

    std::unique_ptr<TRInventoryReasons> m_pReasons;
    mutable TInventoryReasons m_ReasonRecord;
    HKLInventoryReasons* m_pReasonLink = nullptr;
};

}  // namespace erp
