// CratesTables: purchase empties tables, excise data of items and documents, extra columns
// on host purchase tables.
#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "tboledb/DerivedRow.h"
#include "vodezazeduvaz/dbl/HKLAssociazioneVuoti.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TTributi.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVuotiAcqDaRegistrare.h"
#include "vodezazeduvaz/dbl/VPurchaseVuotiStorage.h"
#include "vodezazeduvaz/dbl/VStorageSuppliers.h"

namespace cratestables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TVodezAzeduvazDefault>(),  CatalogTable<TAccisaArticolo>(),
        CatalogTable<TAccisaDocumenti>(),       CatalogTable<TVersamentoAccisa>(),
        CatalogTable<TAnagraficaVuotiAcq>(),    CatalogTable<TAssociazioneVuotiAcq>(),
        CatalogTable<TDistinteVodezAzeduvaz>(), CatalogTable<TDistinteVodezAzeduvazRighe>(),
        CatalogTable<TGrigliaVuotiAcq>(),       CatalogTable<TGrigliaVuotiAcqDetail>(),
        CatalogTable<TVuotiAcqDaRegistrare>(),  CatalogTable<TSupplierInformation>(),
        CatalogView<VStorageSuppliers>(),       CatalogView<VPurchaseVuotiStorage>(),
        CatalogTable<TDocumentiVerbali>(),      CatalogTable<TTagliContrassegni>(),
        CatalogTable<TTipiContrassegni>(),      CatalogTable<TTributi>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"VodezAzeduvaz", RUNTIME_CLASS(HKLVodezAzeduvaz)},
        {"ItemPalletsAcq", RUNTIME_CLASS(HKLItemPalletsAcq)},
        {"AssociazioneVuoti", RUNTIME_CLASS(HKLAssociazioneVuoti)},
        {"DocumentiVerbali", RUNTIME_CLASS(HKLDocumentiVerbali)},
        {"TagliContrassegni", RUNTIME_CLASS(HKLTagliContrassegni)},
        {"TipiContrassegni", RUNTIME_CLASS(HKLTipiContrassegni)},
        {"Tributi", RUNTIME_CLASS(HKLTributi)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn)},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TPurchaseAddOnItemsGoodsData)},
        {RUNTIME_CLASS(erp::TPurchaseDocPymtSched), RUNTIME_CLASS(TPurchaseDocPymtSchedAddOn)},
    };
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    // A supplier's container is the item's purchase container data for that supplier, while
    // its flag is ticked (the data goes with the item-supplier row): switched off or deleted
    // under the rows that name it for that supplier, a case tied to it would come with no
    // crates and a bill would hold what is no container of the supplier.
    constexpr const char* kPurchaseContainer = "purchase container";
    // A unit an item is received on as a pallet: a container association of the item's marked
    // as a pallet, for any of its suppliers. The pallet a purchase line or the item's receipt
    // names is one, so the last association giving it cannot go or lose its mark under them.
    constexpr const char* kPalletBought = "pallet unit bought";
    return {
        {
            {"purchase bill of containers", "QV_PurchaseEmptyBOM", {"EmptyBOM"}},
            {kPurchaseContainer, "QV_PurchaseEmpty", {"Empty", "Supplier"}, "IsEmpty", 1LL},
            {kPalletBought, "QV_EmptyAssociation", {"Item", "UoM"}, "IsPallet", 1LL},
            {"verbal document", "QV_VerbalDocument", {"Doc"}},
            {"stamp type", "QV_StripType", {"TypeCode"}},
            {"stamp cut", "QV_StripCuts", {"CutCode"}},
            {"tribute", "QV_Tribute", {"Tribute"}},
        },
        {
            {erp::kinds::kInventoryReason,
             "QV_PurchaseDefault",
             {"DeliveryReason"},
             "purchase parameters"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseDefault",
             {"ReturnReason"},
             "purchase parameters"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseDefault",
             {"OneWayReason"},
             "purchase parameters"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseDefault",
             {"InventoryReason"},
             "purchase parameters"},
            {erp::kinds::kStorage, "QV_PurchaseDefault", {"EmptyStorage"}, "purchase parameters"},
            {erp::kinds::kLedgerAccount,
             "QV_PurchaseDefault",
             {"OffsetStamps"},
             "purchase parameters"},
            {erp::kinds::kLedgerAccount,
             "QV_SupplierInfo",
             {"DepositOffset"},
             "suppliers' empties data"},
            {erp::kinds::kItem, "QV_PurchaseDefault", {"DepositItem"}, "purchase parameters"},
            {erp::kinds::kItem, "QV_PurchaseDefault", {"InlandDutyItem"}, "purchase parameters"},
            {erp::kinds::kItem, "QV_PurchaseDefault", {"ReturnEmpty"}, "purchase parameters"},
            {erp::kinds::kItem,
             "QV_InlandDutyItems",
             {"Item"},
             "excise data",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_InlandDutyDoc", {"Item"}, "excise lines of documents"},
            {erp::kinds::kInventoryReason,
             "QV_InlandDutyDoc",
             {"Reason"},
             "excise lines of documents"},
            {erp::kinds::kItem,
             "QV_PurchaseEmpty",
             {"Empty"},
             "purchase container data",
             "",
             0LL,
             "",
             kFollows},
            // Every item bought from a supplier has its row here; only those marked as
            // containers are the supplier's containers.
            {erp::kinds::kSupplier,
             "QV_PurchaseEmpty",
             {"Supplier"},
             "purchase containers",
             "IsEmpty",
             1LL},
            {erp::kinds::kItem,
             "QV_EmptyAssociation",
             {"Item"},
             "container associations",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem,
             "QV_EmptyAssociation",
             {"Empty"},
             "container associations of other items",
             "",
             0LL,
             "Item"},
            {erp::kinds::kSupplier, "QV_EmptyAssociation", {"Supplier"}, "container associations"},
            {kPurchaseContainer,
             "QV_EmptyAssociation",
             {"Empty", "Supplier"},
             "container associations of other items",
             "",
             0LL,
             "Item"},
            {kPurchaseContainer,
             "QV_PurchaseEmptyBOM",
             {"EmptyBOM", "Supplier"},
             "purchase bills of containers"},
            {kPurchaseContainer,
             "QV_PurchaseEmptyBOMDetail",
             {"Empty", "Supplier"},
             "lines of purchase bills of containers"},
            {kPurchaseContainer,
             "QV_PurchaseEmptyMovDetail",
             {"Empty", "Supplier"},
             "purchase empties grid rows"},
            // The crates still owed to the supplier or by it, at whichever storage.
            {kPurchaseContainer,
             "ERP_ItemsStorageQty",
             {"Item", "Specificator"},
             "suppliers' crate balances",
             "SpecificatorType",
             static_cast<long long>(erp::enums::SpecificatorSupplier),
             "",
             RecordReference::HOLDS,
             false,
             "",
             "",
             erp::kinds::StockBalanceHeld()},
            {erp::kinds::kItem,
             "QV_PurchaseEmptyBOM",
             {"EmptyBOM"},
             "purchase bills of containers"},
            {erp::kinds::kSupplier,
             "QV_PurchaseEmptyBOM",
             {"Supplier"},
             "purchase bills of containers"},
            {erp::kinds::kItem,
             "QV_PurchaseEmptyBOMDetail",
             {"Empty"},
             "lines of purchase bills of containers"},
            {erp::kinds::kSupplier,
             "QV_PurchaseEmptyBOMDetail",
             {"Supplier"},
             "lines of purchase bills of containers"},
            {"purchase bill of containers",
             "QV_PurchaseEmptyBOMDetail",
             {"EmptyBOM"},
             "lines",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem,
             "QV_PurchaseEmptyMovDetail",
             {"Empty"},
             "purchase empties grid rows"},
            {erp::kinds::kSupplier,
             "QV_PurchaseEmptyMovDetail",
             {"Supplier"},
             "purchase empties grid rows"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseEmptyMov",
             {"DeliveryReason"},
             "purchase empties grids"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseEmptyMov",
             {"ReturnReason"},
             "purchase empties grids"},
            {erp::kinds::kInventoryReason,
             "QV_PurchaseEmptyMov",
             {"OneWayReason"},
             "purchase empties grids"},
            {erp::kinds::kStorage,
             "QV_PurchaseEmptyMov",
             {"StoragePhase1"},
             "purchase empties grids"},
            {erp::kinds::kStorage,
             "QV_PurchaseEmptyMov",
             {"StoragePhase2"},
             "purchase empties grids"},
            {erp::kinds::kSupplier,
             "QV_SupplierInfo",
             {"Supplier"},
             "supplier information",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kAccountingTemplate,
             "QV_PurchaseDefault",
             {"InlandDutyTemplate"},
             "purchase parameters"},
            {kPalletBought,
             "ERP_ItemsGoodsData",
             {"Item", "PalletReceiptUoM"},
             "items' pallet receipt units"},
            {kPalletBought, "ERP_PurchaseDocDetail", {"Item", "Pallet"}, "purchase document lines"},
            {kPalletBought, "ERP_PurchaseOrdDetails", {"Item", "Pallet"}, "purchase order lines"},
            {kPalletBought,
             "ERP_SaleDocDetail",
             {"Item", "Pallet"},
             "lines of returns to suppliers",
             "DocumentType",
             static_cast<long long>(erp::enums::SaleDocReturnToSupplier)},
            // The unit of the item a container association is for.
            {erp::kinds::kItemUnit,
             "QV_EmptyAssociation",
             {"Item", "UoM"},
             "container associations"},
            {"stamp type", "QV_InlandDutyItems", {"StripType"}, "items' excise data"},
            {"stamp cut", "QV_InlandDutyItems", {"StripCut"}, "items' excise data"},
            {"tribute", "QV_InlandDutyItems", {"TributeCharges"}, "items' excise data"},
            {"verbal document", "QV_InlandDutyPayment", {"VerbalDoc"}, "excise payments"},
            {"verbal document", "QV_InlandDutyPayment", {"DischargeDoc"}, "excise payments"},
        }};
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges = {
        // Crates typed on the purchase empties grid are counted: each becomes a posting's
        // quantity, a return typed as a return.
        FieldRange::Of("QV_PurchaseEmptyMovDetail", "ManualDeliveredQty").Count(),
        FieldRange::Of("QV_PurchaseEmptyMovDetail", "ManualReturnedQty").Count(),
        FieldRange::Of("QV_PurchaseEmptyMovDetail", "Line").Count(),
        // A row's amounts are its values times the crates received less those given back: a
        // document that gives more back than it receives is a credit, and so is its total.
        FieldRange::Any("QV_PurchaseEmptyMovDetail", "DepositTaxAmount",
                        "received less returned crates: a return gives a credit"),
        FieldRange::Any("QV_PurchaseEmptyMovDetail", "MarketListTaxAmount",
                        "received less returned crates: a return gives a credit"),
        FieldRange::Any("QV_PurchaseEmptyMov", "DepositTotAmount", "the sum of its rows' amounts"),
        FieldRange::Any("QV_PurchaseEmptyMov", "BeDepositTotAmount",
                        "the sum of its rows' amounts"),
        FieldRange::Any("QV_PurchaseEmptyMov", "MarketListTotAmount",
                        "the sum of its rows' amounts"),
        FieldRange::Any("QV_PurchaseEmptyMovDetail", "ReturnDate",
                        "the day the crates went back, before or after the document's date"),
        FieldRange::Of("QV_PurchaseDefault", "DepositStampsCharges").NonNegative(),
        FieldRange::Of("QV_PurchaseDefault", "CreditAmount").NonNegative(),
        // A debit beyond it is charged: typed negative, as a debit is; a limit of 0 or more
        // charges every debit.
        FieldRange::Any("QV_PurchaseDefault", "DebitAmount", "a limit in debit, typed negative"),
        // The excise lines follow the purchase lines they sum: a correction's negative
        // quantity gives negative litres and duty, which the register and the customs file
        // carry with their sign.
        FieldRange::Any("QV_InlandDutyDoc", "Qty", "a purchase line's quantity, either sign"),
        FieldRange::Any("QV_InlandDutyDoc", "TotHL", "follows the line's quantity"),
        FieldRange::Any("QV_InlandDutyDoc", "AnhydrousLT", "follows the line's quantity"),
        FieldRange::Any("QV_InlandDutyDoc", "HydrateLT", "follows the line's quantity"),
        FieldRange::Any("QV_InlandDutyDoc", "InlandDuty", "follows the line's quantity"),
        FieldRange::Of("QV_InlandDutyDoc", "GrPlato").NonNegative(),
        FieldRange::Of("QV_InlandDutyDoc", "IFShare").NonNegative(),
        // The lines the excise register and its discharge gave: counted on from the last one.
        FieldRange::Of("QV_InlandDutyDoc", "RegisterLine").Count(),
        FieldRange::Of("QV_InlandDutyDoc", "DischargeLine").Count(),
        FieldRange::Of("QV_InlandDutyPayment", "Amount").NonNegative(),
        FieldRange::Any("QV_InlandDutyPayment", "DocDate",
                        "the day the duty was paid, before or after the document"),
        FieldRange::Of("QV_StripCuts", "Price").NonNegative(),
    };
    // A purchase line's charges per unit come from its item's excise data. Its net and its
    // price follow its unit value: an order's is never below zero, a document's deposit line
    // takes crates' deposits back.
    for (const char* lines : {"ERP_PurchaseDocDetail", "ERP_PurchaseOrdDetails"})
        for (const char* charge : {"Conai", "InlandDuty", "MarkState", "Transport"})
            ranges.push_back(FieldRange::Of(lines, charge).NonNegative());
    for (const char* price : {"NetGoods", "PurchasePrice"}) {
        ranges.push_back(FieldRange::Of("ERP_PurchaseOrdDetails", price).NonNegative());
        ranges.push_back(FieldRange::Any("ERP_PurchaseDocDetail", price,
                                         "it follows the line's unit value, below zero on a "
                                         "deposit line that takes crates back"));
    }
    // The pallets of a purchase line are counted: each is a container posted to the
    // supplier's balance, as the crates are.
    for (const char* lines : {"ERP_PurchaseDocDetail", "ERP_PurchaseOrdDetails"})
        ranges.push_back(FieldRange::Of(lines, "PalletNo").Count());
    // A row's crates, as the lines bring them and with what was typed: a line that gives crates
    // back adds to the returned side, never below zero on the received one.
    for (const char* quantity :
         {"DeliveredQty", "ReturnedQty", "TotalDeliveredQty", "TotalReturnedQty"})
        ranges.push_back(FieldRange::Of("QV_PurchaseEmptyMovDetail", quantity).NonNegative());
    // What one container is worth, and a bill's lines: a credit is the rows' sign, never the
    // value's.
    for (const char* table :
         {"QV_PurchaseEmpty", "QV_PurchaseEmptyMovDetail", "QV_PurchaseEmptyBOMDetail"})
        for (const char* value : {"DepositValue", "MarketListValue"})
            ranges.push_back(FieldRange::Of(table, value).NonNegative());
    for (const char* bill : {"Qty", "DepositTaxAmount", "MarketListTaxAmount"})
        ranges.push_back(FieldRange::Of("QV_PurchaseEmptyBOMDetail", bill).NonNegative());
    // An item's excise: a rate, its charges per unit, its capacity and strength.
    for (const char* excise :
         {"InlandDutyAmount", "MarkState", "Conai", "Transport", "IFShare", "Hectoliters"})
        ranges.push_back(FieldRange::Of("QV_InlandDutyItems", excise).NonNegative());
    ranges.push_back(FieldRange::Of("QV_InlandDutyItems", "Degree").AlcoholDegree());
    return ranges;
}

// A row a person adds to a purchase empties grid is the person's, named by its document and
// its container; its deposit and market-list values follow the container's values for the
// document's supplier until the person types them.
std::vector<DerivedRow> Derived() {
    return {DerivedRow::Of("QV_PurchaseEmptyMovDetail", "ERP.Purchases.Documents.Invoice")
                .Identity({"DocType", "Document_Id", "Empty"})
                .Typed({"DepositValue", "MarketListValue"})
                // The container's values for the document's supplier.
                .Reads({"ERP_ItemSuppliers"}),
            // A purchase line's excise follows its item's at every save of its document; the
            // excise, transport and conai a person types on the line are the person's, the line
            // named by its document and its number, which it keeps when a line above goes.
            DerivedRow::Of("ERP_PurchaseDocDetail", "ERP.Purchases.Documents.Invoice")
                .Identity({"PurchaseDocId", "Line"})
                .Typed({"InlandDuty", "Conai", "Transport"})
                // The item's excise.
                .Reads({"QV_InlandDutyItems"})};
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, HotLinks, AddOnFields, 16, References, Ranges, Derived}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace cratestables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratestables::AddOnInterface)
