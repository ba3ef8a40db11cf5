// Records named by the purchase side's empties: the purchase parameters, a supplier's containers
// and the cases tied to them, the bills of containers, the empties grid of a bill of lading and
// the crates a supplier holds.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

namespace {

// Builds a list of cases, each showing that a record cannot leave while another record names it. A
// case holds a name, the steps that enter its records, the steps expected to be refused with their
// text and the declared uses behind them, and the closing steps that undo the naming. The small
// builders compose those steps as command arguments plus a JSON body. Order matters within a case:
// suppliers, items, units, storages and reasons are entered before the parameters, container rows
// and documents that name them.
constexpr const char* kPurchaseParametersNs =
    "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";
// The bill of containers is entered with only its container, PACK, and its lines typed in, yet it
// is deleted by the key EmptyBOM=PACK&Supplier=FORN and is expected to name FORN as its supplier.
// The case therefore depends on the saved bill carrying a supplier that the typed header does not
// give.
constexpr const char* kPurchaseBillsNs = "Calicore.VodezAzeduvaz.Documents.DistinteVodezAzeduvaz";

// An item bought from suppliers, in bottles with a case CT of 12 when `cased`.
Step BoughtItem(const std::string& code, bool cased) {
    // The header object is closed before the choice, the outer object is not, so both branches
    // must end with the brace that closes it: the cased one after its grid, the other with the
    // brace alone. With `cased` the base unit is BT and the unit CT must already be entered, which
    // is why Unit("CT") comes before BEER. A CT is 12 BT, so the 5 CT of BEER on the bill of
    // lading make 60 BT. The code is put into the JSON unescaped and must hold no quotes or
    // backslashes.
    return {{"doc", kItemsNs},
            R"({"header": {"ERP_Item_Item": ")" + code + R"(", "ERP_Item_BaseUoM": ")" +
                (cased ? "BT" : "NR") + R"(", "ERP_Item_HasSuppliers": true})" +
                (cased ? R"(, "grid": "ComparableUoM",
                    "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"
                       : "}")};
}

// `item` as a container of the supplier FORN, a bill of containers when `bill`.
Step SuppliersContainer(const std::string& item, bool bill) {
    // `bill` goes in as a bare JSON true or false, not as a quoted string. The row is identified
    // by item and supplier, so the cases enter both FORN and the item before this step. Saving the
    // same key with QV_PurchaseEmpty_IsEmpty set to false is how two cases try to take the
    // container flag away without deleting the row.
    return {{"doc", kItemSuppliersNs},
            R"({"header": {"ERP_ItemSuppliers_Item": ")" + item +
                R"(", "ERP_ItemSuppliers_Supplier": "FORN", "QV_PurchaseEmpty_IsEmpty": true,
                "QV_PurchaseEmpty_DepositValue": 2.5, "QV_PurchaseEmpty_IsDeposit": true,
                "QV_PurchaseEmpty_IsBOM": )" +
                (bill ? "true" : "false") + "}}"};
}

// Deletes the item's row for the supplier, while the item and FORN both stay. It plays two parts:
// for CRATE, BOTT, PACK and PCRATE it is a step expected to be refused, and for BEER it is a
// closing step. BEER's row carries the association of CT with CRATE, so deleting it is what stops
// BEER from naming CRATE as its container.
Step NotBoughtFromForn(const std::string& item) {
    // The key has the same two parts, in the same order, as the refusal text:
    // Item=CRATE&Supplier=FORN is reported as "purchase container CRATE FORN". The item is joined
    // in as it is, so a code holding & or = would change the key.
    return Deletion(kItemSuppliersNs, "Item=" + item + "&Supplier=FORN");
}

// The purchase parameters saved again with every code they name taken away.
Step ParametersCleared() {
    // Edits the parameters record with id 1 and leaves it in place, blanking eight codes in one
    // save. In the bill of lading case only four of them were filled (RD, RR, RO and YARD), and
    // blanking the rest changes nothing. OffsetStamps is not in the list, and the ledger account
    // case blanks it with a save of its own. A code added to the parameters case must be added
    // here too, or its record stays named after the closing step.
    return {{"doc", kPurchaseParametersNs, "--key", "Default_Id=1"},
            R"({"header": {"QV_PurchaseDefault_DeliveryReason": "",
                "QV_PurchaseDefault_ReturnReason": "", "QV_PurchaseDefault_OneWayReason": "",
                "QV_PurchaseDefault_InventoryReason": "", "QV_PurchaseDefault_EmptyStorage": "",
                "QV_PurchaseDefault_DepositItem": "", "QV_PurchaseDefault_InlandDutyItem": "",
                "QV_PurchaseDefault_ReturnEmpty": ""}})"};
}

}  // namespace

// The cases share codes and ids: three of them enter FORN, three enter the purchase parameters,
// and the keys Default_Id=1, PurchaseDocId=1 and EntryId=1 expect the first record of their kind.
// Each case therefore has to start without the records of the others. The order of the refused
// steps counts as well: after the closing steps of the bill of lading case, CRATE's own supplier
// row still names FORN, and only the first listed deletion removes it, ahead of the last one,
// which deletes FORN.
std::vector<UseCase> PurchaseEmptiesUses() {
    // The counts in each text follow from the records entered. CRATE is named once by BEER's
    // association and once by the empties grid row of the bill of lading, although the bill's
    // typed line holds only BEER. RD is named once by the parameters and once by that grid. The
    // parameters case uses eight different codes, so each refusal answers to one column. An empty
    // list of uses goes with a step whose use is listed under another step: for BOTT the deletion
    // lists it, for PCRATE the cleared flag does.
    return {
        {"CodesOfThePurchaseParameters",
         {Reason("PD"), Reason("PR"), Reason("PO"), Reason("PI"),
          NewRecord(kStoragesNs, R"("ERP_Storages_Storage": "PYARD")"),
          NewRecord(kItemsNs, R"("ERP_Item_Item": "PDEP", "ERP_Item_BaseUoM": "NR")"),
          NewRecord(kItemsNs, R"("ERP_Item_Item": "PDUTY", "ERP_Item_BaseUoM": "NR")"),
          // The returned empties are typed as a service.
          NewRecord(
              kItemsNs,
              R"("ERP_Item_Item": "PRET", "ERP_Item_BaseUoM": "NR", "ERP_Item_IsGood": false)"),
          NewRecord(kPurchaseParametersNs,
                    R"("QV_PurchaseDefault_DeliveryReason": "PD",
                       "QV_PurchaseDefault_ReturnReason": "PR",
                       "QV_PurchaseDefault_OneWayReason": "PO",
                       "QV_PurchaseDefault_InventoryReason": "PI",
                       "QV_PurchaseDefault_EmptyStorage": "PYARD",
                       "QV_PurchaseDefault_DepositItem": "PDEP",
                       "QV_PurchaseDefault_InlandDutyItem": "PDUTY",
                       "QV_PurchaseDefault_ReturnEmpty": "PRET")")},
         {{Deletion(kReasonsNs, "Reason=PD"),
           InUse("inventory reason PD", "1 purchase parameter names it"),
           {"inventory reason: QV_PurchaseDefault.DeliveryReason"}},
          {Deletion(kReasonsNs, "Reason=PR"),
           InUse("inventory reason PR", "1 purchase parameter names it"),
           {"inventory reason: QV_PurchaseDefault.ReturnReason"}},
          {Deletion(kReasonsNs, "Reason=PO"),
           InUse("inventory reason PO", "1 purchase parameter names it"),
           {"inventory reason: QV_PurchaseDefault.OneWayReason"}},
          {Deletion(kReasonsNs, "Reason=PI"),
           InUse("inventory reason PI", "1 purchase parameter names it"),
           {"inventory reason: QV_PurchaseDefault.InventoryReason"}},
          {Deletion(kStoragesNs, "Storage=PYARD"),
           InUse("storage PYARD", "1 purchase parameter names it"),
           {"storage: QV_PurchaseDefault.EmptyStorage"}},
          {Deletion(kItemsNs, "Item=PDEP"),
           InUse("item PDEP", "1 purchase parameter names it"),
           {"item: QV_PurchaseDefault.DepositItem"}},
          {Deletion(kItemsNs, "Item=PDUTY"),
           InUse("item PDUTY", "1 purchase parameter names it"),
           {"item: QV_PurchaseDefault.InlandDutyItem"}},
          {Deletion(kItemsNs, "Item=PRET"),
           InUse("item PRET", "1 purchase parameter names it"),
           {"item: QV_PurchaseDefault.ReturnEmpty"}}},
         {ParametersCleared()}},
        {"LedgerAccountOfThePurchaseParameters",
         {LedgerAccount("CX"),
          // The stamp duty's offset is typed once the stamps are reckoned.
          NewRecord(kPurchaseParametersNs, R"("QV_PurchaseDefault_CalcDepositStamps": true,
                                              "QV_PurchaseDefault_OffsetStamps": "CX")")},
         {{Deletion(kChartOfAccountsNs, "Account=CX"),
           InUse("ledger account CX", "1 purchase parameter names it"),
           {"ledger account: QV_PurchaseDefault.OffsetStamps"}}},
         {{{"doc", kPurchaseParametersNs, "--key", "Default_Id=1"},
           R"({"header": {"QV_PurchaseDefault_OffsetStamps": ""}})"}}},
        // The crates of 5 cases of BEER delivered by FORN, posted at the yard.
        {"ContainersOfABillOfLading",
         {NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN")"),
          NewRecord(kStoragesNs, R"("ERP_Storages_Storage": "YARD")"),
          Reason("RD"),
          Reason("RR"),
          Reason("RO"),
          BoughtItem("CRATE", false),
          Unit("CT"),
          BoughtItem("BEER", true),
          SuppliersContainer("CRATE", false),
          {{"doc", kItemSuppliersNs},
           R"({"header": {"ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "FORN"},
               "grid": "AssociazioneVuoti", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"},
          NewRecord(kPurchaseParametersNs,
                    R"("QV_PurchaseDefault_BaseUoMMoviment": true,
                       "QV_PurchaseDefault_DeliveryReason": "RD",
                       "QV_PurchaseDefault_ReturnReason": "RR",
                       "QV_PurchaseDefault_OneWayReason": "RO",
                       "QV_PurchaseDefault_EmptyStorage": "YARD")"),
          {{"doc", kBillOfLadingNs},
           R"({"header": {"ERP_PurchaseDoc_Supplier": "FORN", "ERP_PurchaseDoc_Reason": "ACQ"},
               "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})"}},
         {{NotBoughtFromForn("CRATE"),
           "purchase container CRATE FORN is in use and cannot be deleted: 1 container "
           "association of other items names it; 1 purchase empties grid row names it",
           {"purchase container: QV_EmptyAssociation.Empty,Supplier",
            "purchase container: QV_PurchaseEmptyMovDetail.Empty,Supplier"}},
          {Deletion(kReasonsNs, "Reason=RD"),
           "1 purchase parameter names it; 1 purchase empties grid names it",
           {"inventory reason: QV_PurchaseEmptyMov.DeliveryReason"}},
          {Deletion(kReasonsNs, "Reason=RR"),
           InUse("inventory reason RR",
                 "1 purchase parameter names it; 1 purchase empties grid names it"),
           {"inventory reason: QV_PurchaseEmptyMov.ReturnReason"}},
          {Deletion(kReasonsNs, "Reason=RO"),
           InUse("inventory reason RO",
                 "1 purchase parameter names it; 1 purchase empties grid names it"),
           {"inventory reason: QV_PurchaseEmptyMov.OneWayReason"}},
          {Deletion(kItemsNs, "Item=CRATE"),
           "1 container association of other items names it; 1 purchase empties grid row "
           "names it",
           {"item: QV_EmptyAssociation.Empty", "item: QV_PurchaseEmptyMovDetail.Empty"}},
          {Deletion(kSuppliersNs, "CustSupp=FORN"),
           "1 purchase container names it; 1 container association names it; 1 purchase "
           "empties grid row names it",
           {"supplier: QV_PurchaseEmpty.Supplier", "supplier: QV_EmptyAssociation.Supplier",
            "supplier: QV_PurchaseEmptyMovDetail.Supplier"}}},
         {Deletion(kBillOfLadingNs, "PurchaseDocId=1"), NotBoughtFromForn("BEER"),
          ParametersCleared()}},
        // A pack of 12 bottles that FORN delivers as one container.
        {"ContainersOfAPurchaseBill",
         {NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN")"),
          BoughtItem("BOTT", false),
          BoughtItem("PACK", false),
          SuppliersContainer("BOTT", false),
          SuppliersContainer("PACK", true),
          {{"doc", kPurchaseBillsNs},
           R"({"header": {"QV_PurchaseEmptyBOM_EmptyBOM": "PACK"},
               "lines": [{"Vuoto": "BOTT", "Quantity": 12}]})"}},
         {{{{"doc", kItemSuppliersNs, "--key", "Item=BOTT&Supplier=FORN"},
            R"({"header": {"QV_PurchaseEmpty_IsEmpty": false}})"},
           "purchase container BOTT FORN is in use and cannot be deleted: 1 line of purchase "
           "bills of containers names it",
           {}},
          {NotBoughtFromForn("BOTT"),
           "purchase container BOTT FORN is in use and cannot be deleted: 1 line of purchase "
           "bills of containers names it",
           {"purchase container: QV_PurchaseEmptyBOMDetail.Empty,Supplier"}},
          {NotBoughtFromForn("PACK"),
           "purchase container PACK FORN is in use and cannot be deleted: 1 purchase bill of "
           "containers names it",
           {"purchase container: QV_PurchaseEmptyBOM.EmptyBOM,Supplier"}},
          {Deletion(kItemsNs, "Item=BOTT"),
           "1 line of purchase bills of containers names it",
           {"item: QV_PurchaseEmptyBOMDetail.Empty"}},
          {Deletion(kItemsNs, "Item=PACK"),
           "1 purchase bill of containers names it",
           {"item: QV_PurchaseEmptyBOM.EmptyBOM"}},
          {Deletion(kSuppliersNs, "CustSupp=FORN"),
           "1 purchase bill of containers names it; 1 line of purchase bills of containers "
           "names it",
           {"supplier: QV_PurchaseEmptyBOM.Supplier",
            "supplier: QV_PurchaseEmptyBOMDetail.Supplier"}}},
         {Deletion(kPurchaseBillsNs, "EmptyBOM=PACK&Supplier=FORN")}},
        // Crates FORN still holds of ours, entered as its opening balance: the container stays
        // the supplier's while they are there, and its flag or its supplier row may go once
        // they are back to none.
        {"CratesASupplierStillHolds",
         {NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN")"),
          BoughtItem("PCRATE", false),
          SuppliersContainer("PCRATE", false),
          NewRecord(kReasonsNs, R"("ERP_InventoryReasons_Reason": "PCAR",
                                   "ERP_InventoryReasons_Phase1ReceivedAction": "Increase")"),
          {{"doc", kEntriesNs},
           R"({"header": {"ERP_InventoryEntries_Reason": "PCAR",
               "ERP_InventoryEntries_Storage": "VUOTI", "ERP_InventoryEntries_StoragePhase1": "VUOTI",
               "ERP_InventoryEntries_SpecificatorTypePhase1": 6750209,
               "ERP_InventoryEntries_SpecificatorPhase1": "FORN"},
               "lines": [{"Item": "PCRATE", "Qty": 4}]})"}},
         {{{{"doc", kItemSuppliersNs, "--key", "Item=PCRATE&Supplier=FORN"},
            R"({"header": {"QV_PurchaseEmpty_IsEmpty": false}})"},
           InUse("purchase container PCRATE FORN", "1 supplier's crate balance names it"),
           {"purchase container: ERP_ItemsStorageQty.Item,Specificator"}},
          {NotBoughtFromForn("PCRATE"),
           InUse("purchase container PCRATE FORN", "1 supplier's crate balance names it"),
           {}}},
         {Deletion(kEntriesNs, "EntryId=1")}},
    };
}

}  // namespace declared_uses
