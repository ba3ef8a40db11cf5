#include "erp/core/HostRanges.h"

#include <initializer_list>

namespace erp::kinds {

namespace {

// Why a document's amounts take either sign: they follow lines that may take back (a deposit
// line for crates returned, a return on sale's lines copied by deferred invoicing).
constexpr const char* kTakenBack =
    "a document's amounts follow its lines, which may take back crates' deposits or goods";
// Why a date stands alone: the day a person gives it, with no other date of its row to follow.
constexpr const char* kAnyDay = "any day: no other date of its row bounds it";

// Line numbers, instalment numbers and ids are 32-bit counters from 0 (0: none yet).
void AddCounters(std::vector<FieldRange>& ranges, const char* table,
                 std::initializer_list<const char*> columns) {
    for (const char* column : columns) ranges.push_back(FieldRange::Of(table, column).Count());
}

void AddNonNegative(std::vector<FieldRange>& ranges, const char* table,
                    std::initializer_list<const char*> columns) {
    for (const char* column : columns)
        ranges.push_back(FieldRange::Of(table, column).NonNegative());
}

void AddAny(std::vector<FieldRange>& ranges, const char* table,
            std::initializer_list<const char*> columns, const char* why) {
    for (const char* column : columns) ranges.push_back(FieldRange::Any(table, column, why));
}

}  // namespace

std::vector<FieldRange> CoreRanges() {
    return {
        FieldRange::Of("ERP_CompanyFiscalYears", "FiscalYear").Count(),
        FieldRange::Any("ERP_CompanyFiscalYears", "FromDate",
                        "the year's first day: the fiscal calendar holds which days a year "
                        "describes"),
        FieldRange::Of("ERP_CompanyFiscalYears", "ToDate").NotBefore("FromDate"),
    };
}

std::vector<FieldRange> ItemsRanges() {
    std::vector<FieldRange> ranges = {
        FieldRange::Of("ERP_Item", "BasePrice").NonNegative(),
        FieldRange::Of("ERP_ItemCustomers", "Price").NonNegative(),
        // Days an item keeps: a lot's expiry is its date and these days.
        FieldRange::Of("ERP_ItemsGoodsData", "ShelfLife").Count(),
        FieldRange::Of("ERP_ItemsFiscalData", "LastCost").NonNegative(),
        FieldRange::Of("ERP_ItemsFiscalData", "StandardCost").NonNegative(),
        FieldRange::Of("ERP_ItemsPriceLists", "Price").NonNegative(),
        // The quantity from which a price holds.
        FieldRange::Of("ERP_ItemsPriceLists", "Qty").NonNegative(),
        FieldRange::Any("ERP_ItemsPriceLists", "ValidFrom",
                        "the first day a price holds: any day may start one"),
    };
    // A unit's conversion factors, its weights and its volume: none is below zero (a factor of
    // 0 is no factor).
    AddNonNegative(ranges, "ERP_ItemsComparableUoM",
                   {"BaseUoMQty", "ComparableQty", "PacksQty", "GrossWeight", "GrossVolume"});
    AddAny(ranges, "ERP_ItemsFiscalData", {"OpeningQty", "OpeningValue"},
           "the closing carries into the year the stock on hand, below zero where more was "
           "sold than received");
    return ranges;
}

std::vector<FieldRange> InventoryRanges() {
    std::vector<FieldRange> ranges = {
        FieldRange::Any("ERP_InventoryEntries", "DocumentDate", kAnyDay),
        FieldRange::Any("ERP_InventoryEntries", "PostingDate",
                        "the day the goods moved, which an empties posting may give apart from "
                        "the document's"),
        FieldRange::Any("ERP_Lots", "LotDate", kAnyDay),
        FieldRange::Of("ERP_Lots", "ExpiryDate").NotBefore("LotDate"),
    };
    AddCounters(ranges, "ERP_InventoryEntries", {"EntryId"});
    AddCounters(ranges, "ERP_InventoryEntriesDetail", {"Line"});
    AddAny(ranges, "ERP_InventoryEntriesDetail", {"Qty", "UnitValue", "LineAmount"},
           "an entry posted from a document copies its lines, which may take goods back");
    // The lot initialisation loads the stock on hand as it is, below zero included.
    AddAny(ranges, "ERP_Lots", {"OnHandQty", "Value"},
           "a lot loaded from the stock on hand takes it below zero too");
    return ranges;
}

std::vector<FieldRange> AccountingRanges() {
    std::vector<FieldRange> ranges = {
        FieldRange::Any("ERP_JournalEntries", "DocumentDate", kAnyDay),
        // A document is posted on its date or later.
        FieldRange::Of("ERP_JournalEntries", "PostingDate").NotBefore("DocumentDate"),
        FieldRange::Any("ERP_PyblsRcvbls", "DocumentDate", kAnyDay),
        FieldRange::Any("ERP_PyblsRcvblsDetails", "DueDate", kAnyDay),
    };
    AddCounters(ranges, "ERP_JournalEntries", {"JournalEntryId", "DocumentId"});
    AddCounters(ranges, "ERP_JournalEntriesTax", {"JournalEntryId", "Line"});
    AddCounters(ranges, "ERP_PyblsRcvbls", {"PymtSchedId", "DocumentId"});
    AddCounters(ranges, "ERP_PyblsRcvblsDetails", {"PymtSchedId", "InstallmentNo"});
    AddAny(ranges, "ERP_JournalEntriesTax", {"Amount", "FiscalAmount", "OpenAmount"}, kTakenBack);
    AddAny(ranges, "ERP_PyblsRcvbls", {"TotalAmount"}, kTakenBack);
    AddAny(ranges, "ERP_PyblsRcvblsDetails", {"Amount", "InstallmentAmount", "DutyAmount"},
           kTakenBack);
    return ranges;
}

std::vector<FieldRange> SalesRanges() {
    std::vector<FieldRange> ranges;
    // Orders and quotations count what they will deliver: packs are whole, never negative, and
    // as many as the lines' 32-bit arithmetic holds.
    for (const char* lines : {"ERP_SaleOrdDetails", "ERP_CustQuotasDetail"}) {
        ranges.push_back(FieldRange::Of(lines, "Packs").Count());
        AddCounters(ranges, lines, {"Line"});
        // Nothing on them is taken back: quantities, prices and amounts are not negative.
        AddNonNegative(ranges, lines, {"Qty", "UnitValue", "NetPrice", "TaxableAmount"});
    }
    // A sales document's lines are whole packs too, but an invoice carries a return on sale's
    // lines with their packs taken back (negative), as deferred invoicing copies them; a line
    // typed is kept from 0 by its grid's column.
    ranges.push_back(FieldRange::Of("ERP_SaleDocDetail", "Packs")
                         .Whole()
                         .AtLeast(-FieldRange::kMostInt32)
                         .AtMost(FieldRange::kMostInt32));
    AddCounters(ranges, "ERP_SaleDocDetail", {"Line", "ReferenceDocId", "ReferenceLine"});
    AddAny(ranges, "ERP_SaleDocDetail",
           {"Qty", "UnitValue", "NetPrice", "TaxableAmount", "FinalDiscountShare"}, kTakenBack);
    // The charges of an invoice less its returns' (deferred invoicing) are below zero when the
    // returns' are more.
    AddAny(ranges, "ERP_SaleDocSummary", {"CollectionCharges", "StampsCharges"}, kTakenBack);
    AddCounters(ranges, "ERP_SaleDocPymtSched", {"InstalmentNo"});
    AddAny(ranges, "ERP_SaleDocPymtSched", {"Amount"}, kTakenBack);
    AddAny(ranges, "ERP_SaleDocPymtSched", {"DueDate"}, kAnyDay);
    AddAny(ranges, "ERP_SaleDoc", {"DocumentDate", "AlternativeDate"},
           "the document's own days: the alternative date may come before or after it");
    AddAny(ranges, "ERP_SalesOrder", {"OrderDate"}, kAnyDay);
    AddAny(ranges, "ERP_CustQuotas", {"QuotationDate"}, kAnyDay);
    return ranges;
}

std::vector<FieldRange> PurchasesRanges() {
    std::vector<FieldRange> ranges = {
        FieldRange::Any("ERP_PurchaseDoc", "DocumentDate", kAnyDay),
        // A supplier's document is posted on its date or later.
        FieldRange::Of("ERP_PurchaseDoc", "PostingDate").NotBefore("DocumentDate"),
        FieldRange::Any("ERP_PurchaseDoc", "FixingDate",
                        "the day of the exchange rate, which may come before the document's"),
        // An exchange rate (0: none given).
        FieldRange::Of("ERP_PurchaseDoc", "Fixing").NonNegative(),
        FieldRange::Any("ERP_PurchaseOrder", "OrderDate", kAnyDay),
        FieldRange::Any("ERP_PurchaseDocPymtSched", "DueDate", kAnyDay),
    };
    AddCounters(ranges, "ERP_PurchaseDoc", {"PurchaseDocId"});
    AddCounters(ranges, "ERP_PurchaseOrder", {"PurchaseOrdId"});
    AddCounters(ranges, "ERP_PurchaseDocPymtSched", {"InstalmentNo"});
    AddAny(ranges, "ERP_PurchaseDocPymtSched", {"Amount", "TaxableAmount"}, kTakenBack);
    // A purchase line receives what it counts (the empties grid takes crates back): whole packs,
    // quantities from 0; its price and amount follow the deposit line's, which may take back.
    AddCounters(ranges, "ERP_PurchaseDocDetail", {"Line", "Packs"});
    AddNonNegative(ranges, "ERP_PurchaseDocDetail", {"Qty"});
    AddAny(ranges, "ERP_PurchaseDocDetail", {"UnitValue", "LineAmount"}, kTakenBack);
    // An order takes nothing back.
    AddCounters(ranges, "ERP_PurchaseOrdDetails", {"Line", "Packs"});
    AddNonNegative(ranges, "ERP_PurchaseOrdDetails", {"Qty", "UnitValue", "LineAmount"});
    return ranges;
}

}  // namespace erp::kinds
