#pragma once
// The kinds of host record that the libraries' tables name (tboledb/RecordReference.h): the
// word that names one in messages ("item BOTT is in use ..."), and the declarations the host's
// own tables make. A library names a host record by these kinds, and declares its own.
#include <string>

#include "tbges/AddOnRegistration.h"

namespace erp::kinds {

inline constexpr const char* kItem = "item";
inline constexpr const char* kCustomer = "customer";
inline constexpr const char* kSupplier = "supplier";
inline constexpr const char* kStorage = "storage";
inline constexpr const char* kInventoryReason = "inventory reason";
inline constexpr const char* kSalesDocument = "sales document";
inline constexpr const char* kSaleOrder = "sale order";
inline constexpr const char* kPurchaseOrder = "purchase order";
inline constexpr const char* kQuotation = "quotation";
inline constexpr const char* kCustomerCategory = "customer category";
inline constexpr const char* kCommodityCategory = "commodity category";
inline constexpr const char* kProducer = "producer";
inline constexpr const char* kLedgerAccount = "ledger account";
inline constexpr const char* kCustomerBranch = "customer branch";
inline constexpr const char* kSupplierBranch = "supplier branch";
inline constexpr const char* kSalesperson = "salesperson";
inline constexpr const char* kPaymentTerms = "payment terms";
inline constexpr const char* kAccountingTemplate = "accounting template";
inline constexpr const char* kUnitOfMeasure = "unit of measure";
// A unit of an item: the row of the item's units that gives the unit to the item.
inline constexpr const char* kItemUnit = "unit of item";
// A supplier of an item: the row of the item's suppliers that pairs them.
inline constexpr const char* kItemSupplier = "supplier of item";
// A line of a sale order, by its identity, which renumbering does not move.
inline constexpr const char* kSaleOrderLine = "sale order line";
// An inventory lot of an item.
inline constexpr const char* kLot = "lot";
inline constexpr const char* kSaleArea = "sale area";
inline constexpr const char* kPurchaseDocument = "purchase document";

// The condition (SQL, a use's `rowsWhere`) a row of the stock by storage and specificator
// ("ERP_ItemsStorageQty") meets when it holds its key's balance still: the latest row of the key
// (the rows of later periods carry the balance on) with a balance that is not zero. A row at
// zero is history, held by the entries that moved it. Its columns are written "Table.Column",
// so the row may be read with another's.
std::string StockBalanceHeld();

// What each host area's tables hold and name.
ReferencesDecl CoreReferences();
ReferencesDecl ItemsReferences();
ReferencesDecl InventoryReferences();
ReferencesDecl SalesReferences();
ReferencesDecl PurchasesReferences();
ReferencesDecl AccountingReferences();

}  // namespace erp::kinds
