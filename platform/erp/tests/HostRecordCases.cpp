/*
 * Holds the expected shape of the host tables as one list of text descriptions, with the helpers
 * that pick out an area and cut a text into words. A test asks for the entries of its library
 * namespace, derives table names from the record classes, and splits the key text to compare it
 * with the columns of the real index. The list is built once and shared read-only, while each area
 * selection is a separate copy. Order counts in two places: key columns are compared in sequence,
 * and the first entry of an area is the one whose table HostAreasTest occupies in advance.
 */
#include "HostRecordCases.h"

#include <sstream>

#include "erp/accounting/TJournalEntries.h"
#include "erp/accounting/TJournalEntriesTax.h"
#include "erp/accounting/TPyblsRcvbls.h"
#include "erp/accounting/TPyblsRcvblsDetails.h"
#include "erp/core/TAccountingTemplates.h"
#include "erp/core/TChartOfAccounts.h"
#include "erp/core/TCompany.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/core/TCurrencyFixings.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TCustSuppSupplierOptions.h"
#include "erp/core/TCustomerCategories.h"
#include "erp/core/TPaymentTerms.h"
#include "erp/core/TSalesPeople.h"
#include "erp/core/TStorages.h"
#include "erp/core/TTaxJournals.h"
#include "erp/inventory/TInventoryClosings.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TLots.h"
#include "erp/inventory/TLotsStoragesQty.h"
#include "erp/items/TCommodityCtg.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TItemsPurchaseBarCode.h"
#include "erp/items/TProducers.h"
#include "erp/items/TTaxCodes.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "erp/purchases/TPurchaseDocSummary.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleAreas.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSaleOrdShipping.h"
#include "erp/sales/TSalesNumbering.h"
#include "erp/sales/TSalesOrder.h"
#include "erp/sales/TUserDefaultSales.h"

namespace {
// These namespaces must match the library texts in kAreas of HostAreasTest.cpp letter for letter.
// A mismatch leaves that area without records, and the clash test there calls front() on the list,
// which needs at least one. In this area the customer and supplier tables are keyed by
// CustSuppType and CustSupp together, so one code may occur once under each type. The start value
// of CustSuppType is set per table: 3211265 in TCustSuppSupplierOptions, 3211264 in TCustSupp.
constexpr const char* kCore = "Library.ERP.Core.Dbl";
// TItem is the first entry of this area, so ERP_Item is the table that the clash test occupies.
// Keys here show how many rows an item may have: one in TItemsGoodsData, keyed by Item alone, but
// many in TItemsPriceLists, where PriceList, ValidFrom and Qty are also part of the key and let
// prices differ by date and quantity.
constexpr const char* kItems = "Library.ERP.Items.Dbl";
// The two stock quantity tables differ in their keys. TItemsStorageQty includes SpecificatorType
// and Specificator, so one item and storage can have a row for each specificator in a period.
// TLotsStoragesQty has Kind and Specificator as plain columns, so a second row for the same
// period, item, lot and storage is refused whatever they hold.
constexpr const char* kInventory = "Library.ERP.Inventory.Dbl";
// Detail tables of this area are keyed by the document id and Line; SubId is an ordinary column
// there, so the key does not keep it unique. TSalesNumbering is keyed by Kind and FiscalYear,
// which allows one LastNumber for each kind in each year. In TCrossReferences the key is made of
// all four columns, so the same link between two documents can be stored only once.
constexpr const char* kSales = "Library.ERP.Sales.Dbl";
// TPurchaseDocShipping and TPurchaseDocSummary have the key of TPurchaseDoc itself, PurchaseDocId,
// and so hold at most one row for a document. TPurchaseDocPymtSched adds InstalmentNo and can hold
// several.
constexpr const char* kPurchases = "Library.ERP.Purchases.Dbl";
// This area has four entries, so its registration test expects exactly four tables in the catalog.
// Mind the spelling: TPyblsRcvblsDetails has InstallmentNo, while the payment schedules of sales
// and purchases have InstalmentNo. Key names are compared as exact text, so making them alike here
// would fail the test unless the tables changed too.
constexpr const char* kAccounting = "Library.ERP.Accounting.Dbl";
}  // namespace

// Adding a host table means adding an entry here under the namespace of the library that registers
// it. HostAreasTest compares the number of catalogued tables with the number of entries, so a
// table without an entry fails the test just as an entry without a table does. An entry under the
// wrong namespace upsets the counts of both areas.
const std::vector<HostRecordCase>& HostRecordCases() {
    using namespace erp;
    // Each entry gives the class, the library, the columns and the key. The compiler joins
    // neighbouring literals with nothing between them, so every piece but the last must end in a
    // space, or two columns fuse into one word. IsGood:Bool=1 is a flag that starts as 1; Bool and
    // Dbl occur as kinds besides those listed in the header. The key follows index order, which
    // can differ from bind order: TItemsStorageQty binds Specificator before SpecificatorType but
    // has them the other way round in its key.
    static const std::vector<HostRecordCase> cases = {
        {RUNTIME_CLASS(TCustSuppBranches), kCore,
         "CustSuppType:Enum=3211264 CustSupp:Code Branch:Code CompanyName:Str Description:Str "
         "City:Str OpeningTimes:Str",
         "CustSuppType CustSupp Branch"},
        {RUNTIME_CLASS(TCustSuppSupplierOptions), kCore, "CustSuppType:Enum=3211265 CustSupp:Code",
         "CustSuppType CustSupp"},
        {RUNTIME_CLASS(TItem), kItems,
         "Item:Code Description:Str BaseUoM:Code BasePrice:Mon Disabled:Bool IsGood:Bool=1 "
         "TaxCode:Code HasSuppliers:Bool HomogeneousCtg:Code CommodityCtg:Code Producer:Code "
         "SaleType:Enum=3670020 PurchaseOffset:Code SaleOffset:Code",
         "Item"},
        {RUNTIME_CLASS(TCommodityCtg), kItems, "Category:Code Description:Str", "Category"},
        {RUNTIME_CLASS(TProducers), kItems, "Producer:Code Description:Str", "Producer"},
        {RUNTIME_CLASS(TTaxCodes), kItems, "TaxCode:Code Description:Str Percentage:Perc",
         "TaxCode"},
        {RUNTIME_CLASS(TItemsComparableUoM), kItems,
         "Item:Code ComparableUoM:Code ComparableQty:Qty BaseUoMQty:Qty PacksQty:Qty "
         "GrossWeight:Qty GrossVolume:Qty",
         "Item ComparableUoM"},
        {RUNTIME_CLASS(TItemsGoodsData), kItems,
         "Item:Code PacksUoM:Code Location:Str NetWeight:Dbl GrossWeight:Dbl GrossVolume:Dbl "
         "LotManaged:Bool ShelfLife:Int",
         "Item"},
        {RUNTIME_CLASS(TItemsPriceLists), kItems,
         "Item:Code PriceList:Code ValidFrom:Date Qty:Qty UoM:Code Price:Mon DiscountFormula:Str "
         "Discount1:Perc Discount2:Perc ApplyDiscounts:Bool AddTax:Bool ChangedAt:Date",
         "Item PriceList ValidFrom Qty"},
        {RUNTIME_CLASS(TItemsPurchaseBarCode), kItems, "Item:Code BarCode:Code", "Item BarCode"},
        {RUNTIME_CLASS(TUnitsOfMeasure), kItems, "UnitOfMeasure:Code Description:Str",
         "UnitOfMeasure"},
        {RUNTIME_CLASS(TInventoryEntries), kInventory,
         "EntryId:Lng PostingDate:Date DocNo:Str Reason:Code CustSuppType:Enum=6094848 "
         "CustSupp:Code StoragePhase1:Code StoragePhase2:Code DocumentDate:Date Storage:Code "
         "Notes:Str SpecificatorTypePhase1:Enum=6750208 SpecificatorPhase1:Code "
         "SpecificatorTypePhase2:Enum=6750208 SpecificatorPhase2:Code Currency:Code "
         "FixingDate:Date FixingIsManual:Bool Fixing:Mon Language:Code Job:Code "
         "Salesperson:Code Area:Code ExtRefNo:Str",
         "EntryId"},
        {RUNTIME_CLASS(TInventoryEntriesDetail), kInventory,
         "EntryId:Lng Line:Int PostingDate:Date Item:Code UoM:Code Qty:Qty UnitValue:Mon "
         "LineAmount:Mon SaleDocId:Lng SaleDocLine:Int Discount1:Perc Discount2:Perc "
         "DiscountFormula:Str DiscountAmount:Mon PostedDeliveredPhase1:Qty "
         "PostedReturnedPhase1:Qty PostedDeliveredPhase2:Qty PostedReturnedPhase2:Qty "
         "SaleDocType:Enum SaleOrdId:Lng SaleOrdLine:Int NetPrice:Mon IdNumber:Str Notes:Str "
         "PurchaseOrdId:Lng PurchaseOrdLine:Int PurchaseDocId:Lng PurchaseDocLine:Int "
         "PurchaseDocType:Enum SaleOrdSubId:Lng PurchaseOrdSubId:Lng",
         "EntryId Line"},
        {RUNTIME_CLASS(TInventoryReasons), kInventory,
         "Reason:Code Description:Str Phase1InitialAction:Enum=6291456 "
         "Phase1ReceivedAction:Enum=6291456 Phase1IssuedAction:Enum=6291456 "
         "Phase2InitialAction:Enum=6291456 Phase2ReceivedAction:Enum=6291456 "
         "Phase2IssuedAction:Enum=6291456 Storage:Code StoragePhase1:Code "
         "SpecificatorTypePhase1:Enum=6750208 SpecificatorPhase1:Code StoragePhase2:Code "
         "SpecificatorTypePhase2:Enum=6750208 SpecificatorPhase2:Code Kind:Enum=8519680 "
         "Invoiceable:Bool",
         "Reason"},
        {RUNTIME_CLASS(TItemsStorageQty), kInventory,
         "FiscalYear:Int FiscalPeriod:Int Item:Code Storage:Code Specificator:Code "
         "SpecificatorType:Enum=6750208 InventoryQty:Qty DeliveredQty:Qty ReturnedQty:Qty "
         "AdjustmentQty:Qty OpeningQty:Qty",
         "FiscalYear FiscalPeriod Item Storage SpecificatorType Specificator"},
        {RUNTIME_CLASS(TSaleDocDetail), kSales,
         "SaleDocId:Lng Line:Int SubId:Lng DocumentType:Enum=3407873 Customer:Code Item:Code "
         "Lot:Code "
         "UoM:Code "
         "Qty:Qty UnitValue:Mon DiscountFormula:Str TaxableAmount:Mon TotalAmount:Mon NetPrice:Mon "
         "LineType:Enum=3538947 Description:Str PacksUoM:Code Packs:Qty ReferenceDocId:Lng "
         "ReferenceLine:Int ReferenceSubId:Lng OffsetAccount:Code NoPrint:Bool InStatistics:Bool=1 "
         "NetWeight:Qty "
         "GrossWeight:Qty GrossVolume:Qty CorrectionQty:Qty SerialNo:Str SaleType:Enum=3670020 "
         "FinalDiscountShare:Mon PurchaseDocId:Lng PurchaseDocLine:Int SaleOrdId:Lng "
         "SaleOrdLine:Int SaleOrdSubId:Lng",
         "SaleDocId Line"},
        {RUNTIME_CLASS(TSaleOrdDetails), kSales,
         "SaleOrdId:Lng Line:Int SubId:Lng LineType:Enum=3538947 Item:Code Description:Str "
         "UoM:Code "
         "Qty:Qty UnitValue:Mon DiscountFormula:Str NetPrice:Mon TaxableAmount:Mon PacksUoM:Code "
         "Packs:Qty ReferenceDocId:Lng ReferenceLine:Int CustQuotaId:Lng CustQuotaSubId:Lng "
         "NetWeight:Qty GrossWeight:Qty GrossVolume:Qty",
         "SaleOrdId Line"},
        {RUNTIME_CLASS(TCustQuotasDetail), kSales,
         "CustQuotaId:Lng Line:Int SubId:Lng LineType:Enum=3538947 Item:Code Description:Str "
         "UoM:Code Qty:Qty UnitValue:Mon DiscountFormula:Str NetPrice:Mon TaxableAmount:Mon "
         "PacksUoM:Code Packs:Qty ReferenceDocId:Lng ReferenceLine:Int NetWeight:Qty "
         "GrossWeight:Qty GrossVolume:Qty",
         "CustQuotaId Line"},
        {RUNTIME_CLASS(TSaleDocPymtSched), kSales,
         "SaleDocId:Lng InstalmentNo:Int DueDate:Date Amount:Mon", "SaleDocId InstalmentNo"},
        {RUNTIME_CLASS(TPurchaseDocDetail), kPurchases,
         "PurchaseDocId:Lng Line:Int DocumentType:Enum=9830400 Supplier:Code Item:Code UoM:Code "
         "Qty:Qty PacksUoM:Code Packs:Qty DocumentDate:Date PurchaseType:Enum=3670016 "
         "UnitValue:Mon LineAmount:Mon LineType:Enum=3538947 DiscountFormula:Str "
         "SourceDocId:Lng SourceLine:Int SourceOrderId:Lng SourcePosition:Int Description:Str "
         "NetPrice:Mon NetWeight:Qty GrossWeight:Qty GrossVolume:Qty OffsetAccount:Code "
         "NoPrint:Bool "
         "InStatistics:Bool=1 Lot:Code Account:Code TaxCode:Code SourceInvoiceId:Lng "
         "SourceInvoiceLine:Int SourceOrderSubId:Lng",
         "PurchaseDocId Line"},
        {RUNTIME_CLASS(TPurchaseDoc), kPurchases,
         "PurchaseDocId:Lng DocumentType:Enum=9830400 DocNo:Str DocumentDate:Date Supplier:Code "
         "Invoiced:Bool Reason:Code PostingDate:Date AccTpl:Code NoPayables:Bool InvEntryId:Lng "
         "JournalEntryId:Lng PayablesId:Lng Confirmed:Bool PostedToInventory:Bool Currency:Code "
         "FixingDate:Date FixingIsManual:Bool Fixing:Mon LogNo:Str Job:Code Salesperson:Code "
         "Area:Code",
         "PurchaseDocId"},
        {RUNTIME_CLASS(TJournalEntries), kAccounting,
         "JournalEntryId:Lng PostingDate:Date DocumentDate:Date DocNo:Str CustSupp:Code "
         "AccTpl:Code DocumentId:Lng DocumentType:Enum=9830400",
         "JournalEntryId"},
        {RUNTIME_CLASS(TJournalEntriesTax), kAccounting,
         "JournalEntryId:Lng Line:Int LineType:Enum=6356992 CustSupp:Code Account:Code "
         "IsCredit:Bool Amount:Mon FiscalAmount:Mon OpenAmount:Mon AmountType:Enum=4980736",
         "JournalEntryId Line"},
        {RUNTIME_CLASS(TPyblsRcvbls), kAccounting,
         "PymtSchedId:Lng CustSupp:Code DocumentId:Lng DocumentType:Enum=9830400 DocNo:Str "
         "DocumentDate:Date TotalAmount:Mon TotalEdited:Bool ToRecalculate:Bool",
         "PymtSchedId"},
        {RUNTIME_CLASS(TPyblsRcvblsDetails), kAccounting,
         "PymtSchedId:Lng InstallmentNo:Int InstallmentType:Enum=4980736 DueDate:Date Amount:Mon "
         "InstallmentAmount:Mon DutyAmount:Mon",
         "PymtSchedId InstallmentNo"},
        {RUNTIME_CLASS(TPurchaseDocShipping), kPurchases,
         "PurchaseDocId:Lng Branch:Code NetWeight:Qty GrossWeight:Qty GrossVolume:Qty",
         "PurchaseDocId"},
        {RUNTIME_CLASS(TPurchaseDocSummary), kPurchases,
         "PurchaseDocId:Lng GoodsAmount:Mon DiscountAmount:Mon TaxableAmount:Mon "
         "StampsCharges:Mon StampsChargesIsAuto:Bool PayableAmount:Mon",
         "PurchaseDocId"},
        {RUNTIME_CLASS(TPurchaseOrdDetails), kPurchases,
         "PurchaseOrdId:Lng Line:Int LineType:Enum=3538947 Item:Code Description:Str UoM:Code "
         "Qty:Qty UnitValue:Mon DiscountFormula:Str NetPrice:Mon LineAmount:Mon Supplier:Code "
         "PurchaseType:Enum=3670016 PacksUoM:Code Packs:Qty NetWeight:Qty GrossWeight:Qty "
         "GrossVolume:Qty SubId:Lng",
         "PurchaseOrdId Line"},
        {RUNTIME_CLASS(TPurchaseOrder), kPurchases,
         "PurchaseOrdId:Lng OrderNo:Str OrderDate:Date Supplier:Code TaxableAmount:Mon "
         "TotalNetWeight:Qty TotalGrossWeight:Qty TotalGrossVolume:Qty",
         "PurchaseOrdId"},
        {RUNTIME_CLASS(TPurchaseDocPymtSched), kPurchases,
         "PurchaseDocId:Lng InstalmentNo:Int DueDate:Date Amount:Mon TaxableAmount:Mon",
         "PurchaseDocId InstalmentNo"},
        {RUNTIME_CLASS(TCurrencyFixings), kCore, "Currency:Code FixingDate:Date Fixing:Dbl",
         "Currency FixingDate"},
        {RUNTIME_CLASS(TCustSupp), kCore,
         "CustSuppType:Enum=3211264 CustSupp:Code CompanyName:Str Notes:Str City:Str Disabled:Bool "
         "OpeningTimes:Str VATNumber:Str FiscalCode:Str NationalityClass:Enum=7733248",
         "CustSuppType CustSupp"},
        {RUNTIME_CLASS(TCustSuppCustomerOptions), kCore,
         "CustSuppType:Enum=3211264 CustSupp:Code Category:Code Salesperson:Code PriceList:Code "
         "InvoicePerDocument:Bool",
         "CustSuppType CustSupp"},
        {RUNTIME_CLASS(TStorages), kCore, "Storage:Code Description:Str Disabled:Bool", "Storage"},
        {RUNTIME_CLASS(TSalesPeople), kCore, "Salesperson:Code Name:Str Disabled:Bool",
         "Salesperson"},
        {RUNTIME_CLASS(TCompanyFiscalYears), kCore, "FiscalYear:Int FromDate:Date ToDate:Date",
         "FiscalYear"},
        {RUNTIME_CLASS(TChartOfAccounts), kCore,
         "Account:Code Description:Str AccountType:Enum=3080192 Disabled:Bool", "Account"},
        {RUNTIME_CLASS(TCompany), kCore, "CompanyName:Str VATNumber:Str FiscalCode:Str",
         "CompanyName"},
        {RUNTIME_CLASS(TPaymentTerms), kCore, "Payment:Code Description:Str", "Payment"},
        {RUNTIME_CLASS(TAccountingTemplates), kCore,
         "Template:Code Description:Str SecondAccount:Code", "Template"},
        {RUNTIME_CLASS(TCustomerCategories), kCore, "Category:Code Description:Str", "Category"},
        {RUNTIME_CLASS(TTaxJournals), kCore, "TaxJournal:Code Description:Str IsIntra:Bool",
         "TaxJournal"},
        {RUNTIME_CLASS(TItemsFiscalData), kItems,
         "FiscalYear:Int FiscalPeriod:Int Item:Code Storage:Code LastCost:Mon StandardCost:Mon "
         "OpeningQty:Qty OpeningValue:Mon",
         "FiscalYear FiscalPeriod Item Storage"},
        {RUNTIME_CLASS(TItemSuppliers), kItems, "Item:Code Supplier:Code Disabled:Bool",
         "Item Supplier"},
        {RUNTIME_CLASS(TLots), kInventory,
         "Item:Code Lot:Code Description:Str LotDate:Date ExpiryDate:Date InitialQty:Qty "
         "ReceivedQty:Qty OnHandQty:Qty Value:Mon InUse:Bool LastMovementDate:Date",
         "Item Lot"},
        {RUNTIME_CLASS(TLotsStoragesQty), kInventory,
         "FiscalYear:Int FiscalPeriod:Int Item:Code Lot:Code Storage:Code Kind:Enum=6750211 "
         "Specificator:Str InitialQty:Qty OnHandQty:Qty InitialValue:Mon OnHandValue:Mon",
         "FiscalYear FiscalPeriod Item Lot Storage"},
        {RUNTIME_CLASS(TInventoryClosings), kInventory, "FiscalYear:Int", "FiscalYear"},
        {RUNTIME_CLASS(TItemCustomers), kItems,
         "Item:Code Customer:Code Price:Mon DiscountFormula:Str", "Item Customer"},
        {RUNTIME_CLASS(TSaleDoc), kSales,
         "SaleDocId:Lng DocumentType:Enum=3407873 DocNo:Str DocumentDate:Date "
         "CustSuppType:Enum=3211264 CustSupp:Code Salesperson:Code PriceList:Code "
         "InventoryReason:Code Issued:Bool Invoiced:Bool Storage:Code Currency:Code "
         "FixingDate:Date FixingIsManual:Bool Fixing:Mon Language:Code Job:Code Area:Code "
         "ToBeInvoiced:Bool Correction:Bool AlternativeDate:Date StubBook:Code TaxJournal:Code "
         "InvoiceType:Code ReturnInventoryReason:Code InvEntryId:Lng ReturnInvEntryId:Lng "
         "ReturnFlagA:Bool ReturnFlagB:Bool PaymentTerm:Code AccTpl:Code AccountingDate:Date "
         "PostedToInventory:Bool",
         "SaleDocId"},
        {RUNTIME_CLASS(TSaleDocShipping), kSales,
         "SaleDocId:Lng Branch:Code Carrier:Code NetWeight:Dbl GrossWeight:Dbl GrossVolume:Dbl "
         "NoOfPackages:Int",
         "SaleDocId"},
        {RUNTIME_CLASS(TSaleDocSummary), kSales,
         "SaleDocId:Lng GoodsAmount:Mon DiscountAmount:Mon TaxableAmount:Mon StampsCharges:Mon "
         "CollectionCharges:Mon PayableAmount:Mon",
         "SaleDocId"},
        {RUNTIME_CLASS(TCrossReferences), kSales,
         "OriginDocType:Enum=27066368 OriginDocId:Lng DerivedDocType:Enum=27066368 "
         "DerivedDocId:Lng",
         "OriginDocType OriginDocId DerivedDocType DerivedDocId"},
        {RUNTIME_CLASS(TSalesNumbering), kSales, "Kind:Enum FiscalYear:Int LastNumber:Lng",
         "Kind FiscalYear"},
        {RUNTIME_CLASS(TSalesOrder), kSales,
         "SaleOrdId:Lng OrderNo:Str OrderDate:Date CustSuppType:Enum=3211264 CustSupp:Code "
         "TaxableAmount:Mon PriceList:Code Delivered:Bool Invoiced:Bool TotalNetWeight:Qty "
         "TotalGrossWeight:Qty TotalGrossVolume:Qty ShipToBranch:Code Area:Code",
         "SaleOrdId"},
        {RUNTIME_CLASS(TSaleAreas), kSales, "Area:Code Description:Str", "Area"},
        {RUNTIME_CLASS(TUserDefaultSales), kSales, "User:Str ReturnInventoryReason:Code", "User"},
        {RUNTIME_CLASS(TSaleOrdShipping), kSales, "SaleOrdId:Lng Carrier:Code Notes:Str",
         "SaleOrdId"},
        {RUNTIME_CLASS(TCustQuotas), kSales,
         "CustQuotaId:Lng QuotationNo:Str QuotationDate:Date CustSuppType:Enum=3211264 "
         "CustSupp:Code TaxableAmount:Mon PriceList:Code SaleOrdNo:Str Contact:Code "
         "ToContact:Bool ShipToBranch:Code TotalNetWeight:Qty TotalGrossWeight:Qty "
         "TotalGrossVolume:Qty",
         "CustQuotaId"},
    };
    // The list is a function-local static, built on the first call and kept until the program
    // ends. Callers may therefore hold the reference, and initializers in other source files can
    // call this without depending on the order in which files are initialized.
    return cases;
}

// Goes through the whole list, because the entries of an area are not adjacent: core tables stand
// at the start and again after the purchase tables. The result keeps list order, so front() is the
// area's first entry above, such as TJournalEntries for Library.ERP.Accounting.Dbl. A namespace
// that matches no entry gives an empty vector and no error, so a caller that needs a record must
// make sure there is one.
std::vector<HostRecordCase> HostRecordCasesOf(const std::string& library) {
    std::vector<HostRecordCase> out;
    // Comparing a std::string with a character pointer compares the text, so the caller's
    // namespace need not be one of the constants above. The match is exact: case counts, and a
    // mere prefix such as Library.ERP finds nothing.
    for (const HostRecordCase& c : HostRecordCases())
        if (library == c.library) out.push_back(c);
    // The entries are copies, but their pointers still lead to the same literals and runtime
    // classes, so comparing recordClass by address works on them too.
    return out;
}

// Cuts at white space only. The key text "Item PriceList ValidFrom Qty" gives four words in that
// order, ready to compare with the index columns read by seqno. A column text would give words
// such as Item:Code, with the kind still attached.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // Extraction skips leading and repeated spaces and fails once no word is left, which ends the
    // loop. No empty word is ever added, and an empty or blank text gives an empty vector.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
