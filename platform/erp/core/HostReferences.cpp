// What the host's own tables name, area by area. A use keeps the record it names; the rows
// that follow a record are its own (an item's units of measure, its stock) and go with it.
#include <string>
#include <utility>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"

namespace erp::kinds {

namespace {

// The role is the eighth value of a use, after the table, the columns, the wording, a type column
// with its value, and the column of the row's own document. The values are matched by position, so
// an entry that follows its record must fill the slots it has no need of with "" and 0LL before it
// reaches the role. Leaving one out shifts the rest along.
constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
// One table keeps customers and suppliers together, and its CustSuppType column tells them apart.
// An entry that reads such a table passes one of these two values with the column, otherwise a
// supplier's row would count for a customer with the same code.
const DbValue kCustomerType = static_cast<long long>(enums::CustSuppCustomer);
const DbValue kSupplierType = static_cast<long long>(enums::CustSuppSupplier);
// Inventory entries mark the party's type with an enumeration of their own, so entries on
// ERP_InventoryEntries compare with these two and not with kCustomerType and kSupplierType.
const DbValue kInventoryCustomer = static_cast<long long>(enums::InventoryCustSuppCustomer);
const DbValue kInventorySupplier = static_cast<long long>(enums::InventoryCustSuppSupplier);
// This is a document type, not a party type. It is compared with DocumentType on the lines of
// sales documents, to decide whether the party in their Customer column is a customer or a
// supplier.
const DbValue kReturnToSupplier = static_cast<long long>(enums::SaleDocReturnToSupplier);

}  // namespace

// The text is a bare condition without WHERE, and its parts are joined by AND alone, so it can be
// joined to other conditions with AND as it stands. To negate it, put it in parentheses first.
std::string StockBalanceHeld() {
    // The outer row is written with the table's own name. The subquery reads the same table under
    // the alias Later, so inside it this name still means the outer row. A query that uses the
    // condition must therefore read the table under its own name, not under an alias.
    const std::string stock = "\"ERP_ItemsStorageQty\".";
    // What was delivered is added to the stored quantity and what was returned is taken off: 10 in
    // InventoryQty, 3 delivered and 1 returned give a balance of 12. If one of the three is NULL
    // the sum is NULL, the comparison below is not true, and the row does not count as holding
    // stock.
    const std::string balance =
        stock + "InventoryQty + " + stock + "DeliveredQty - " + stock + "ReturnedQty";
    // All three columns form the key together with the storage, so a later row for another
    // specificator of the same item and storage does not replace this one. The comparison is plain
    // equality: a NULL in one of these columns matches no later row, and the row then counts as
    // the latest of its key.
    const std::string same = "Later.Item = " + stock + "Item AND Later.Storage = " + stock +
                             "Storage AND Later.SpecificatorType = " + stock +
                             "SpecificatorType AND Later.Specificator = " + stock + "Specificator";
    // Periods are ordered by year first and by period only within the same year. For a row of
    // 2023, period 12, a row of 2024, period 1, is later although its period number is smaller;
    // for 2024, period 3, so is 2024, period 5.
    const std::string later = "Later.FiscalYear > " + stock +
                              "FiscalYear OR (Later.FiscalYear = " + stock +
                              "FiscalYear AND Later.FiscalPeriod > " + stock + "FiscalPeriod)";
    // ABS lets a negative balance count as well: -2 is held just as 2 is. The small threshold
    // takes the place of a comparison with zero, so a rounding remainder such as 0.0000004 does
    // not keep a row. The parentheses around the test for later rows are needed because AND binds
    // tighter than OR: without them, a later period of the same year would count whatever its item
    // or storage.
    return "ABS(" + balance +
           ") >= 0.000001 AND NOT EXISTS (SELECT 1 FROM ERP_ItemsStorageQty AS Later WHERE " +
           same + " AND (" + later + "))";
}

// The first list says where each kind of record lives and which columns make its key, and the
// second says which rows name a record and through which columns. The two need not be in the same
// area: ledger accounts, storages and payment terms get their key here, and the other areas'
// functions declare most of the columns that name them. A new kind needs its record entry once,
// and one use for each column that names it.
ReferencesDecl CoreReferences() {
    // Customers and suppliers share ERP_CustSupp, and their branches share ERP_CustSuppBranches,
    // so each appears twice with a different type value. One row may also play two parts: a row of
    // ERP_CustSuppCustomerOptions follows its customer and goes with it, while the same row is a
    // use of the category and the salesperson it names. The order of columns in a branch's key,
    // party and then branch, is the order in which the uses of that kind list theirs.
    return {
        {{kCustomer, "ERP_CustSupp", {"CustSupp"}, "CustSuppType", kCustomerType},
         {kSupplier, "ERP_CustSupp", {"CustSupp"}, "CustSuppType", kSupplierType},
         {kStorage, "ERP_Storages", {"Storage"}},
         {kCustomerCategory, "ERP_CustomerCategories", {"Category"}},
         {kCustomerBranch,
          "ERP_CustSuppBranches",
          {"CustSupp", "Branch"},
          "CustSuppType",
          kCustomerType},
         {kSupplierBranch,
          "ERP_CustSuppBranches",
          {"CustSupp", "Branch"},
          "CustSuppType",
          kSupplierType},
         {kSalesperson, "ERP_SalesPeople", {"Salesperson"}},
         {kLedgerAccount, "ERP_ChartOfAccounts", {"Account"}},
         {kPaymentTerms, "ERP_PaymentTerms", {"Payment"}},
         {kAccountingTemplate, "ERP_AccountingTemplates", {"Template"}}},
        {{kCustomer,
          "ERP_CustSuppBranches",
          {"CustSupp"},
          "branches",
          "CustSuppType",
          kCustomerType,
          "",
          kFollows},
         {kSupplier,
          "ERP_CustSuppBranches",
          {"CustSupp"},
          "branches",
          "CustSuppType",
          kSupplierType,
          "",
          kFollows},
         {kCustomer,
          "ERP_CustSuppCustomerOptions",
          {"CustSupp"},
          "customer options",
          "CustSuppType",
          kCustomerType,
          "",
          kFollows},
         {kSupplier,
          "ERP_CustSuppSupplierOptions",
          {"CustSupp"},
          "supplier options",
          "CustSuppType",
          kSupplierType,
          "",
          kFollows},
         {kCustomerCategory, "ERP_CustSuppCustomerOptions", {"Category"}, "customers"},
         {kSalesperson, "ERP_CustSuppCustomerOptions", {"Salesperson"}, "customers"},
         {kLedgerAccount, "ERP_AccountingTemplates", {"SecondAccount"}, "accounting templates"}}};
}

// Rows that belong to an item alone, such as its price lists and bar codes, follow it. The rows
// that pair an item with a customer or a supplier do not: they are declared as uses from both
// sides, without kFollows, so they count as uses of the item as well as of the party.
ReferencesDecl ItemsReferences() {
    // A row of ERP_ItemsComparableUoM follows the item but is a use of the unit it names, so it
    // goes with the one and keeps the other. Fiscal data rows follow both their item and their
    // storage, so removing either record takes them along. A unit of measure is named by several
    // columns in different tables, and each has its own entry with its own wording for the
    // message.
    return {{{kItem, "ERP_Item", {"Item"}},
             {kCommodityCategory, "ERP_CommodityCtg", {"Category"}},
             {kProducer, "ERP_Producers", {"Producer"}},
             {kUnitOfMeasure, "ERP_UnitsOfMeasure", {"UnitOfMeasure"}},
             {kItemUnit, "ERP_ItemsComparableUoM", {"Item", "ComparableUoM"}},
             {kItemSupplier, "ERP_ItemSuppliers", {"Item", "Supplier"}}},
            {{kItem, "ERP_ItemsComparableUoM", {"Item"}, "units of measure", "", 0LL, "", kFollows},
             {kUnitOfMeasure, "ERP_Item", {"BaseUoM"}, "items"},
             {kUnitOfMeasure, "ERP_ItemsComparableUoM", {"ComparableUoM"}, "items' units"},
             {kUnitOfMeasure, "ERP_ItemsGoodsData", {"PacksUoM"}, "items' goods data"},
             {kUnitOfMeasure, "ERP_ItemsPriceLists", {"UoM"}, "items' prices"},
             {kLedgerAccount, "ERP_Item", {"PurchaseOffset"}, "items"},
             {kLedgerAccount, "ERP_Item", {"SaleOffset"}, "items"},
             {kItem, "ERP_ItemsGoodsData", {"Item"}, "goods data", "", 0LL, "", kFollows},
             {kItem, "ERP_ItemsPriceLists", {"Item"}, "price lists", "", 0LL, "", kFollows},
             {kItem, "ERP_ItemsPurchaseBarCode", {"Item"}, "bar codes", "", 0LL, "", kFollows},
             {kItem, "ERP_ItemsFiscalData", {"Item"}, "fiscal data", "", 0LL, "", kFollows},
             {kStorage, "ERP_ItemsFiscalData", {"Storage"}, "fiscal data", "", 0LL, "", kFollows},
             {kCommodityCategory, "ERP_Item", {"CommodityCtg"}, "items"},
             {kProducer, "ERP_Item", {"Producer"}, "items"},
             {kItem, "ERP_ItemCustomers", {"Item"}, "items' customer rows"},
             {kCustomer, "ERP_ItemCustomers", {"Customer"}, "items' customer rows"},
             {kItem, "ERP_ItemSuppliers", {"Item"}, "items' supplier rows"},
             {kSupplier, "ERP_ItemSuppliers", {"Supplier"}, "items' supplier rows"}}};
}

// Stock rows follow their item and their storage, so they are not declared as uses that keep
// either. What keeps an item with a history is the entry lines that name it, and for a storage the
// three storage columns of the entries.
ReferencesDecl InventoryReferences() {
    // A storage may stand in any of three columns, both in an entry and in an inventory reason, so
    // each column has a separate use; a single entry listing all three would describe one key made
    // of three parts. The lot's key includes the item, so the same lot code under two items means
    // two lots. The entry lines that name a purchase order are declared in PurchasesReferences,
    // while those that name a sale order are here.
    return {{{kInventoryReason, "ERP_InventoryReasons", {"Reason"}},
             {kLot, "ERP_Lots", {"Item", "Lot"}}},
            {{kInventoryReason, "ERP_InventoryEntries", {"Reason"}, "inventory entries"},
             {kCustomer,
              "ERP_InventoryEntries",
              {"CustSupp"},
              "inventory entries",
              "CustSuppType",
              kInventoryCustomer},
             {kSupplier,
              "ERP_InventoryEntries",
              {"CustSupp"},
              "inventory entries",
              "CustSuppType",
              kInventorySupplier},
             {kStorage, "ERP_InventoryEntries", {"StoragePhase1"}, "inventory entries"},
             {kStorage, "ERP_InventoryEntries", {"StoragePhase2"}, "inventory entries"},
             {kStorage, "ERP_InventoryEntries", {"Storage"}, "inventory entries"},
             {kItem, "ERP_InventoryEntriesDetail", {"Item"}, "inventory entry lines"},
             {kUnitOfMeasure, "ERP_InventoryEntriesDetail", {"UoM"}, "inventory entry lines"},
             {kSalesperson, "ERP_InventoryEntries", {"Salesperson"}, "inventory entries"},
             {kSaleArea, "ERP_InventoryEntries", {"Area"}, "inventory entries"},
             {kSaleOrder, "ERP_InventoryEntriesDetail", {"SaleOrdId"}, "inventory entry lines"},
             {kStorage, "ERP_InventoryReasons", {"Storage"}, "inventory reasons"},
             {kStorage, "ERP_InventoryReasons", {"StoragePhase1"}, "inventory reasons"},
             {kStorage, "ERP_InventoryReasons", {"StoragePhase2"}, "inventory reasons"},
             {kItem, "ERP_ItemsStorageQty", {"Item"}, "stock rows", "", 0LL, "", kFollows},
             {kStorage, "ERP_ItemsStorageQty", {"Storage"}, "stock rows", "", 0LL, "", kFollows},
             {kItem, "ERP_Lots", {"Item"}, "lots", "", 0LL, "", kFollows},
             {kItem, "ERP_LotsStoragesQty", {"Item"}, "lots' stock rows", "", 0LL, "", kFollows},
             {kStorage,
              "ERP_LotsStoragesQty",
              {"Storage"},
              "lots' stock rows",
              "",
              0LL,
              "",
              kFollows}}};
}

namespace {

// A carrier's lines name the lines of `rule`'s carried document by `naming` (the carried
// line's column, the carrying line's): a named line stays, with the item and unit the carrier
// took from it and the figures of `copied`.
CarrierRule WithLines(CarrierRule rule, const char* lines, const char* documentId,
                      std::vector<std::pair<std::string, std::string>> naming,
                      std::vector<std::string> copied = {}) {
    // The rule comes by value, and the caller gets back the completed copy. Only the fields about
    // lines are set here: the header columns, the party pairs and a linesWhere filter stay as they
    // came.
    rule.carriedLines = lines;
    rule.carriedLinesId = documentId;
    // The column is fixed for each rule, so a table passed as `lines` must have its line number in
    // a column called Line, even where the naming pairs use SubId to find the line.
    rule.carriedLineNumber = "Line";
    rule.lineNaming = std::move(naming);
    // This assignment replaces whatever the rule held, so the extra columns have to be added after
    // it. For purchase lines the result is Item, UoM, Qty, UnitValue; for sales lines, which pass
    // no extra columns, it stays at Item and UoM.
    rule.keptOnLines = {"Item", "UoM"};
    rule.keptOnLines.insert(rule.keptOnLines.end(), copied.begin(), copied.end());
    return rule;
}

// A sales document and the sales documents, orders and quotations its lines or its cross
// references carry (a note an invoice collects, a return's note, an order a note delivers, a
// quotation an order loaded) are of one customer.
std::vector<CarrierRule> SalesCarriers() {
    // The arguments come in two halves: first the carried document's table, id, number and
    // wording, then the table of carrying lines with the column that names the carried document
    // and the column that holds the carrier's id, and last the carrier's own four. All are plain
    // strings, so two swapped arguments still compile. For an order on a note, `naming` is
    // SaleOrdId and `linesId` is SaleDocId.
    const auto carriedBy = [](const char* header, const char* id, const char* number,
                              const char* what, const char* lines, const char* naming,
                              const char* linesId, const char* carrier, const char* carrierId,
                              const char* carrierNumber, const char* carrierWhat) {
        // The pair holds the carried document's party column first and the carrier's second. The
        // sales documents, orders and quotations all call it CustSupp, so the pair can be fixed
        // here, unlike in the purchase rules.
        return CarrierRule{
            header,  id,      number,    what,          lines,       naming,
            linesId, carrier, carrierId, carrierNumber, carrierWhat, {{"CustSupp", "CustSupp"}}};
    };
    // A note an invoice collects without lines (crates alone) is carried by the cross
    // reference the invoice keeps of it; the table keeps the purchase documents' too.
    CarrierRule collected = carriedBy("ERP_SaleDoc", "SaleDocId", "DocNo", "sales document",
                                      "ERP_CrossReferences", "OriginDocId", "DerivedDocId",
                                      "ERP_SaleDoc", "SaleDocId", "DocNo", "sales document");
    // `l` stands for the rule's table of lines, here ERP_CrossReferences. Both ends are filtered
    // by type because the ids alone do not tell which kind of document they mean: a purchase
    // document with id 15 would otherwise be taken for the sales document with id 15. This rule is
    // returned without WithLines, since a cross reference links whole documents and has no line to
    // name.
    collected.linesWhere =
        "l.OriginDocType IN (" + std::to_string(enums::CrossReferenceReturnFromCustomer) + ", " +
        std::to_string(enums::CrossReferenceDeliveryNote) + ") AND l.DerivedDocType IN (" +
        std::to_string(enums::CrossReferenceInvoice) + ", " +
        std::to_string(enums::CrossReferenceAccompanyingInvoice) + ", " +
        std::to_string(enums::CrossReferenceCreditNote) + ")";
    // Each line is named by its identity, which the renumbering of its document does not reuse.
    // A note an invoice collected, a quotation an order took, an order a note delivered may
    // still change their quantities: their empties grids stay as they were carried, and the
    // save says so.
    return {WithLines(carriedBy("ERP_SaleDoc", "SaleDocId", "DocNo", "sales document",
                                "ERP_SaleDocDetail", "ReferenceDocId", "SaleDocId", "ERP_SaleDoc",
                                "SaleDocId", "DocNo", "sales document"),
                      "ERP_SaleDocDetail", "SaleDocId", {{"SubId", "ReferenceSubId"}}),
            collected,
            WithLines(carriedBy("ERP_SalesOrder", "SaleOrdId", "OrderNo", "sale order",
                                "ERP_SaleDocDetail", "SaleOrdId", "SaleDocId", "ERP_SaleDoc",
                                "SaleDocId", "DocNo", "sales document"),
                      "ERP_SaleOrdDetails", "SaleOrdId", {{"SubId", "SaleOrdSubId"}}),
            WithLines(carriedBy("ERP_CustQuotas", "CustQuotaId", "QuotationNo", "quotation",
                                "ERP_SaleOrdDetails", "CustQuotaId", "SaleOrdId", "ERP_SalesOrder",
                                "SaleOrdId", "OrderNo", "sale order"),
                      "ERP_CustQuotasDetail", "CustQuotaId", {{"SubId", "CustQuotaSubId"}})};
}

// A purchase document and the bills, invoices and orders its lines carry, and a return to the
// supplier and the purchase documents it returns, are of one supplier.
std::vector<CarrierRule> PurchaseCarriers() {
    // The carrier's number column is always DocNo, because the carriers here are purchase
    // documents and returns kept in ERP_SaleDoc, and both have it. The carrier's party column has
    // to be passed in, as it differs between those two tables.
    const auto bySupplier = [](const char* header, const char* id, const char* number,
                               const char* what, const char* lines, const char* naming,
                               const char* linesId, const char* carrier, const char* carrierId,
                               const char* carrierWhat, const char* carrierParty) {
        // The carried side is Supplier in each rule, for documents and orders alike. For a return
        // to the supplier the pair becomes Supplier with CustSupp, so the supplier of the purchase
        // document is compared with the party of the sales document.
        return CarrierRule{header,    id,      number,      what,
                           lines,     naming,  linesId,     carrier,
                           carrierId, "DocNo", carrierWhat, {{"Supplier", carrierParty}}};
    };
    // A purchase document's lines keep their numbers (a new line takes the next): the number
    // names the line. An invoice or a return that loaded a bill took its quantities and prices.
    const auto purchaseLines = [](CarrierRule rule, const char* line) {
        return WithLines(std::move(rule), "ERP_PurchaseDocDetail", "PurchaseDocId",
                         {{"Line", line}}, {"Qty", "UnitValue"});
    };
    // A purchase document may be carried through three pairs of columns, so it has three rules: a
    // source document, a source invoice, and the lines of a return. The order rule calls WithLines
    // directly, because its lines are named by SubId and because the quantity and unit value of an
    // order line are not among the columns kept.
    return {
        purchaseLines(
            bySupplier("ERP_PurchaseDoc", "PurchaseDocId", "DocNo", "purchase document",
                       "ERP_PurchaseDocDetail", "SourceDocId", "PurchaseDocId", "ERP_PurchaseDoc",
                       "PurchaseDocId", "purchase document", "Supplier"),
            "SourceLine"),
        purchaseLines(
            bySupplier("ERP_PurchaseDoc", "PurchaseDocId", "DocNo", "purchase document",
                       "ERP_PurchaseDocDetail", "SourceInvoiceId", "PurchaseDocId",
                       "ERP_PurchaseDoc", "PurchaseDocId", "purchase document", "Supplier"),
            "SourceInvoiceLine"),
        WithLines(bySupplier("ERP_PurchaseOrder", "PurchaseOrdId", "OrderNo", "purchase order",
                             "ERP_PurchaseDocDetail", "SourceOrderId", "PurchaseDocId",
                             "ERP_PurchaseDoc", "PurchaseDocId", "purchase document", "Supplier"),
                  "ERP_PurchaseOrdDetails", "PurchaseOrdId", {{"SubId", "SourceOrderSubId"}}),
        purchaseLines(bySupplier("ERP_PurchaseDoc", "PurchaseDocId", "DocNo", "purchase document",
                                 "ERP_SaleDocDetail", "PurchaseDocId", "SaleDocId", "ERP_SaleDoc",
                                 "SaleDocId", "return to supplier", "CustSupp"),
                      "PurchaseDocLine")};
}

}  // namespace

// A document's key is its id, and the last value of its record entry is the column with its
// number, the same one the carrier rules pass as `number`. A sale order line is likewise keyed by
// SubId but shown by Line, which renumbering may change.
ReferencesDecl SalesReferences() {
    // Some uses need more than a column. The flag `true` reverses the type test, so a line's
    // Customer is a customer for every document type but the return to supplier, and the entry
    // after it covers that one. Shipping rows hold no party, so the branch's key takes it from
    // ERP_SaleDoc, joined by SaleDocId. An order line's ReferenceDocId counts as an order only
    // where CustQuotaId is 0: with 0 and 12 it names order 12, with 7 in CustQuotaId it belongs to
    // the quotation.
    ReferencesDecl declarations{
        {{kSalesDocument, "ERP_SaleDoc", {"SaleDocId"}, "", 0LL, "DocNo"},
         {kSaleOrder, "ERP_SalesOrder", {"SaleOrdId"}, "", 0LL, "OrderNo"},
         {kQuotation, "ERP_CustQuotas", {"CustQuotaId"}, "", 0LL, "QuotationNo"},
         {kSaleOrderLine, "ERP_SaleOrdDetails", {"SaleOrdId", "SubId"}, "", 0LL, "Line"},
         {kSaleArea, "ERP_SaleAreas", {"Area"}}},
        {{kSalesDocument,
          "ERP_SaleDocDetail",
          {"ReferenceDocId"},
          "lines of other sales documents",
          "",
          0LL,
          "SaleDocId"},
         {kCustomer, "ERP_SaleDoc", {"CustSupp"}, "sales documents", "CustSuppType", kCustomerType},
         {kSupplier, "ERP_SaleDoc", {"CustSupp"}, "sales documents", "CustSuppType", kSupplierType},
         {kStorage, "ERP_SaleDoc", {"Storage"}, "sales documents"},
         {kInventoryReason, "ERP_SaleDoc", {"InventoryReason"}, "sales documents"},
         {kInventoryReason, "ERP_SaleDoc", {"ReturnInventoryReason"}, "sales documents"},
         // A line names its document's party: a return to supplier's, a supplier.
         {kCustomer,
          "ERP_SaleDocDetail",
          {"Customer"},
          "sales document lines",
          "DocumentType",
          kReturnToSupplier,
          "",
          RecordReference::USE,
          true},
         {kSupplier,
          "ERP_SaleDocDetail",
          {"Customer"},
          "sales document lines",
          "DocumentType",
          kReturnToSupplier},
         {kItem, "ERP_SaleDocDetail", {"Item"}, "sales document lines"},
         {kUnitOfMeasure, "ERP_SaleDocDetail", {"UoM"}, "sales document lines"},
         {kUnitOfMeasure, "ERP_SaleDocDetail", {"PacksUoM"}, "sales document lines"},
         {kLedgerAccount, "ERP_SaleDocDetail", {"OffsetAccount"}, "sales document lines"},
         // The lines of a purchase document a return to the supplier loaded.
         {kPurchaseDocument, "ERP_SaleDocDetail", {"PurchaseDocId"}, "sales document lines"},
         {kSalesperson, "ERP_SaleDoc", {"Salesperson"}, "sales documents"},
         {kSaleArea, "ERP_SaleDoc", {"Area"}, "sales documents"},
         {kPaymentTerms, "ERP_SaleDoc", {"PaymentTerm"}, "sales documents"},
         {kAccountingTemplate, "ERP_SaleDoc", {"AccTpl"}, "sales documents"},
         // The branch a document ships to is the branch of the document's own party.
         {kCustomerBranch,
          "ERP_SaleDocShipping",
          {"ERP_SaleDoc.CustSupp", "Branch"},
          "sales documents",
          "ERP_SaleDoc.CustSuppType",
          kCustomerType,
          "",
          RecordReference::USE,
          false,
          "ERP_SaleDoc",
          "SaleDocId"},
         {kSupplierBranch,
          "ERP_SaleDocShipping",
          {"ERP_SaleDoc.CustSupp", "Branch"},
          "sales documents",
          "ERP_SaleDoc.CustSuppType",
          kSupplierType,
          "",
          RecordReference::USE,
          false,
          "ERP_SaleDoc",
          "SaleDocId"},
         {kCustomerBranch,
          "ERP_SalesOrder",
          {"CustSupp", "ShipToBranch"},
          "sale orders",
          "CustSuppType",
          kCustomerType},
         {kSaleArea, "ERP_SalesOrder", {"Area"}, "sale orders"},
         {kUnitOfMeasure, "ERP_SaleOrdDetails", {"UoM"}, "sale order lines"},
         {kUnitOfMeasure, "ERP_SaleOrdDetails", {"PacksUoM"}, "sale order lines"},
         {kCustomerBranch,
          "ERP_CustQuotas",
          {"CustSupp", "ShipToBranch"},
          "quotations",
          "CustSuppType",
          kCustomerType},
         {kUnitOfMeasure, "ERP_CustQuotasDetail", {"UoM"}, "quotation lines"},
         {kUnitOfMeasure, "ERP_CustQuotasDetail", {"PacksUoM"}, "quotation lines"},
         {kSaleOrder, "ERP_SaleDocDetail", {"SaleOrdId"}, "sales document lines"},
         {kCustomer, "ERP_SalesOrder", {"CustSupp"}, "sale orders", "CustSuppType", kCustomerType},
         {kItem, "ERP_SaleOrdDetails", {"Item"}, "sale order lines"},
         {kSaleOrder,
          "ERP_SaleOrdDetails",
          {"SaleOrdId"},
          "sale order lines",
          "",
          0LL,
          "",
          kFollows},
         {kSaleOrder, "ERP_SaleOrdShipping", {"SaleOrdId"}, "shipping data", "", 0LL, "", kFollows},
         // An order line loaded from another order names it as its source; one loaded from a
         // quotation names the quotation there, and in its own column.
         {kSaleOrder,
          "ERP_SaleOrdDetails",
          {"ReferenceDocId"},
          "lines of other sale orders",
          "CustQuotaId",
          0LL,
          "SaleOrdId"},
         {kQuotation, "ERP_SaleOrdDetails", {"CustQuotaId"}, "sale order lines"},
         {kCustomer, "ERP_CustQuotas", {"CustSupp"}, "quotations", "CustSuppType", kCustomerType},
         {kItem, "ERP_CustQuotasDetail", {"Item"}, "quotation lines"},
         {kInventoryReason,
          "ERP_UserDefaultSales",
          {"ReturnInventoryReason"},
          "users' sales defaults"}}};
    // The carrier rules are set after the two lists, as a separate member. Areas that return just
    // the two lists declare no carriers, so a rule between documents added to one of them needs
    // this same step.
    declarations.carriers = SalesCarriers();
    return declarations;
}

// Purchase tables keep their party in a Supplier column, so these uses need no type column, and
// the supplier's branch on a shipping row only needs the join to ERP_PurchaseDoc to find its
// party.
ReferencesDecl PurchasesReferences() {
    // The two uses that name other purchase documents also give PurchaseDocId, the line's own
    // document, so that a document's own lines can be told from those of others. The lot's use
    // joins ERP_ItemsGoodsData by Item and counts a line only where LotManaged is 1: the text "A1"
    // typed in Lot for an item not kept by lot names no lot and keeps none.
    ReferencesDecl declarations{
        {{kPurchaseOrder, "ERP_PurchaseOrder", {"PurchaseOrdId"}, "", 0LL, "OrderNo"},
         {kPurchaseDocument, "ERP_PurchaseDoc", {"PurchaseDocId"}, "", 0LL, "DocNo"}},
        {{kSupplier, "ERP_PurchaseDoc", {"Supplier"}, "purchase documents"},
         {kInventoryReason, "ERP_PurchaseDoc", {"Reason"}, "purchase documents"},
         {kSupplier, "ERP_PurchaseDocDetail", {"Supplier"}, "purchase document lines"},
         {kItem, "ERP_PurchaseDocDetail", {"Item"}, "purchase document lines"},
         {kUnitOfMeasure, "ERP_PurchaseDocDetail", {"UoM"}, "purchase document lines"},
         {kUnitOfMeasure, "ERP_PurchaseDocDetail", {"PacksUoM"}, "purchase document lines"},
         {kLedgerAccount, "ERP_PurchaseDocDetail", {"Account"}, "purchase document lines"},
         {kLedgerAccount, "ERP_PurchaseDocDetail", {"OffsetAccount"}, "purchase document lines"},
         // A bill of lading an invoice loaded, an invoice a credit note corrects.
         {kPurchaseDocument,
          "ERP_PurchaseDocDetail",
          {"SourceDocId"},
          "lines of other purchase documents",
          "",
          0LL,
          "PurchaseDocId"},
         {kPurchaseDocument,
          "ERP_PurchaseDocDetail",
          {"SourceInvoiceId"},
          "lines of other purchase documents",
          "",
          0LL,
          "PurchaseDocId"},
         {kSalesperson, "ERP_PurchaseDoc", {"Salesperson"}, "purchase documents"},
         {kSaleArea, "ERP_PurchaseDoc", {"Area"}, "purchase documents"},
         {kAccountingTemplate, "ERP_PurchaseDoc", {"AccTpl"}, "purchase documents"},
         {kSupplierBranch,
          "ERP_PurchaseDocShipping",
          {"ERP_PurchaseDoc.Supplier", "Branch"},
          "purchase documents",
          "",
          0LL,
          "",
          RecordReference::USE,
          false,
          "ERP_PurchaseDoc",
          "PurchaseDocId"},
         {kUnitOfMeasure, "ERP_PurchaseOrdDetails", {"UoM"}, "purchase order lines"},
         {kUnitOfMeasure, "ERP_PurchaseOrdDetails", {"PacksUoM"}, "purchase order lines"},
         // The order a line was loaded from, and the stock it posted.
         {kPurchaseOrder, "ERP_PurchaseDocDetail", {"SourceOrderId"}, "purchase document lines"},
         {kPurchaseOrder, "ERP_InventoryEntriesDetail", {"PurchaseOrdId"}, "inventory entry lines"},
         {kPurchaseOrder,
          "ERP_PurchaseOrdDetails",
          {"PurchaseOrdId"},
          "purchase order lines",
          "",
          0LL,
          "",
          kFollows},
         // The lot a line's goods arrive in, of an item kept by lot; another item's line keeps
         // what was typed.
         {kLot,
          "ERP_PurchaseDocDetail",
          {"Item", "Lot"},
          "purchase document lines",
          "",
          0LL,
          "",
          RecordReference::USE,
          false,
          "ERP_ItemsGoodsData",
          "Item",
          "\"ERP_ItemsGoodsData\".\"LotManaged\" = 1"},
         {kSupplier, "ERP_PurchaseOrder", {"Supplier"}, "purchase orders"},
         {kSupplier, "ERP_PurchaseOrdDetails", {"Supplier"}, "purchase order lines"},
         {kItem, "ERP_PurchaseOrdDetails", {"Item"}, "purchase order lines"}}};
    declarations.carriers = PurchaseCarriers();
    return declarations;
}

// The stand-in posts journal entries and payables from purchase documents only: the party
// they name is a supplier.
ReferencesDecl AccountingReferences() {
    // The first list is empty because this area introduces no kind of its own: suppliers,
    // accounting templates and ledger accounts are declared as records in CoreReferences. The
    // CustSupp columns are read here without a type test, so if customers were ever posted to
    // these tables, their codes would count as uses of the supplier with the same code.
    return {{},
            {{kSupplier, "ERP_PyblsRcvbls", {"CustSupp"}, "payables"},
             {kAccountingTemplate, "ERP_JournalEntries", {"AccTpl"}, "journal entries"},
             {kLedgerAccount, "ERP_JournalEntriesTax", {"Account"}, "journal entry lines"},
             {kSupplier, "ERP_JournalEntries", {"CustSupp"}, "journal entries"},
             {kSupplier, "ERP_JournalEntriesTax", {"CustSupp"}, "journal entry lines"}}};
}

}  // namespace erp::kinds
