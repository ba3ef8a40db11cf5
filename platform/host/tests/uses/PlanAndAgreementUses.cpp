// Items and suppliers named by the commercial plan (the discount lines of item-supplier pairs; a
// supplier's own lines go with it); items, commodity categories and producers named by the
// customers' agreements (their end-of-year budgets and the agreements parameters), and producers
// by items. The pallet labels and transport costs have no road that writes them: their
// documents belong to modules outside the system.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Named, not anonymous: the files of the cases are built together.
namespace plan_uses {

constexpr const char* kProducersNs = "ERP.Items.Documents.Producers";
constexpr const char* kAgreementsNs =
    "Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault";

// One discount line of this year, as each plan grid takes it.
constexpr const char* kLine =
    R"([{"Descrizione": "sconto", "DiscountValue": 2, "Startingdate": "2026-01-01"}])";

Step NewItem(const std::string& code) {
    return {{"doc", kItemsNs},
            R"({"header": {"ERP_Item_Item": ")" + code + R"(", "ERP_Item_BaseUoM": "NR"}})"};
}

Step NewSupplier(const std::string& code) {
    return {{"doc", kSuppliersNs},
            R"({"header": {"ERP_CustSupp_CustSupp": ")" + code +
                R"(", "ERP_CustSupp_CompanyName": ")" + code + R"("}})"};
}

// The pair `item` bought from `supplier`, with one line on the plan grid `grid`.
Step PlanOfPair(const std::string& item, const std::string& supplier, const std::string& grid) {
    return {{"doc", kItemSuppliersNs},
            R"({"header": {"ERP_ItemSuppliers_Item": ")" + item +
                R"(", "ERP_ItemSuppliers_Supplier": ")" + supplier + R"("}, "grid": ")" + grid +
                R"(", "lines": )" + kLine + "}"};
}

Step DeletePair(const std::string& item, const std::string& supplier) {
    return {
        {"doc", kItemSuppliersNs, "--key", "Item=" + item + "&Supplier=" + supplier, "--delete"},
        ""};
}

Step DeleteItem(const std::string& code) {
    return {{"doc", kItemsNs, "--key", "Item=" + code, "--delete"}, ""};
}

Step NewProducer(const std::string& code) {
    return {{"doc", kProducersNs}, R"({"header": {"ERP_Producers_Producer": ")" + code + R"("}})"};
}

Step DeleteProducer(const std::string& code) {
    return {{"doc", kProducersNs, "--key", "Producer=" + code, "--delete"}, ""};
}

Step DeleteSupplier(const std::string& code) {
    return {{"doc", kSuppliersNs, "--key", "CustSupp=" + code, "--delete"}, ""};
}

// Each kind of line names its own item and supplier, so that each refusal is that table's.
UseCase DiscountLinesOfThePlan() {
    UseCase use{"DiscountLinesOfThePlan", {}, {}, {}};
    const struct {
        const char* item;
        const char* supplier;
        const char* grid;
        const char* table;
        const char* lines;
    } kinds[] = {
        {"PFATT", "SFATT", "ItemSuppDiscounts", "QV_ItemSuppDiscounts", "invoice"},
        {"PAMM", "SAMM", "ItemSuppAdminDiscounts", "QV_ItemSuppAdminDiscounts", "administrative"},
        {"PCOMM", "SCOMM", "ItemSuppCommDiscounts", "QV_ItemSuppCommDiscounts", "commercial"}};
    for (const auto& kind : kinds) {
        use.make.push_back(NewItem(kind.item));
        use.make.push_back(NewSupplier(kind.supplier));
        use.make.push_back(PlanOfPair(kind.item, kind.supplier, kind.grid));
        const std::string named =
            std::string("1 ") + kind.lines + " discount line of supplier plans names it";
        use.refusals.push_back({DeleteItem(kind.item),
                                std::string("item ") + kind.item +
                                    " is in use and cannot be deleted: 1 item's supplier row "
                                    "names it; " +
                                    named,
                                {std::string("item: ") + kind.table + ".Item"}});
        // The supplier's reason names the pair's other rows too, which other roads walk.
        use.refusals.push_back({DeleteSupplier(kind.supplier),
                                named,
                                {std::string("supplier: ") + kind.table + ".Supplier"}});
        // The pair's deletion takes its lines with it.
        use.release.push_back(DeletePair(kind.item, kind.supplier));
    }
    // Lines of two kinds on one pair: each kind is counted, in its own words.
    use.make.push_back(NewItem("PDUE"));
    use.make.push_back(NewSupplier("SDUE"));
    use.make.push_back({{"doc", kItemSuppliersNs},
                        R"({"header": {"ERP_ItemSuppliers_Item": "PDUE",
                                       "ERP_ItemSuppliers_Supplier": "SDUE"},
                            "grid": "ItemSuppDiscounts",
                            "lines": [{"DiscountValue": 2, "Startingdate": "2026-01-01"},
                                      {"DiscountValue": 1, "Startingdate": "2026-02-01"}],
                            "commands": [{"grid": "ItemSuppAdminDiscounts",
                                          "lines": [{"DiscountValue": 3,
                                                     "Startingdate": "2026-01-01"}]}]})"});
    use.refusals.push_back(
        {DeleteItem("PDUE"),
         "1 administrative discount line of supplier plans names it; 2 invoice "
         "discount lines of supplier plans name it",
         {"item: QV_ItemSuppDiscounts.Item", "item: QV_ItemSuppAdminDiscounts.Item"}});
    use.release.push_back(DeletePair("PDUE", "SDUE"));
    return use;
}

// A customer's budget rows: one on the sales of an item (its scope's code) whose rebate is
// another item, one on the sales of a commodity category, one on a producer's; and the item the
// budgets' credit notes are made of, in the agreements parameters.
UseCase AgreementsOfACustomer() {
    return {
        "AgreementsOfACustomer",
        {NewItem("PREMIOX"),
         NewItem("REGALO"),
         NewItem("SCOPO"),
         {{"doc", kCommodityCtgNs}, R"({"header": {"ERP_CommodityCtg_Category": "CATX"}})"},
         NewProducer("PRODB"),
         {{"doc", kCustomersNs},
          R"({"header": {"ERP_CustSupp_CustSupp": "CBUDGET", "ERP_CustSupp_CompanyName": "B"},
              "grid": "CustomerBudget",
              "lines": [{"TipoCalcolo": "Articolo", "Codice": "SCOPO", "Massimale": 10,
                         "ScontoValore": 0.1, "Articolo": "REGALO"},
                        {"TipoCalcolo": "Categoria merceologica", "Codice": "CATX",
                         "Massimale": 20, "ScontoValore": 0.1},
                        {"TipoCalcolo": "Produttore", "Codice": "PRODB", "Massimale": 30,
                         "ScontoValore": 0.1}]})"},
         {{"doc", kAgreementsNs}, R"({"header": {"QV_AgreementsDefault_ItemBudget": "PREMIOX"}})"}},
        {{DeleteItem("PREMIOX"),
          "item PREMIOX is in use and cannot be deleted: 1 agreements parameter names it",
          {"item: QV_AgreementsDefault.ItemBudget"}},
         {DeleteItem("REGALO"),
          "item REGALO is in use and cannot be deleted: 1 customer's budget names it",
          {"item: QV_CustomerBudget.Item"}},
         {DeleteItem("SCOPO"),
          "item SCOPO is in use and cannot be deleted: 1 customer's budget scope names it",
          {"item: QV_CustomerBudget.Code"}},
         {{{"doc", kCommodityCtgNs, "--key", "Category=CATX", "--delete"}, ""},
          "commodity category CATX is in use and cannot be deleted: 1 customer's budget scope "
          "names it",
          {"commodity category: QV_CustomerBudget.Code"}},
         {DeleteProducer("PRODB"),
          "producer PRODB is in use and cannot be deleted: 1 customer's budget scope names it",
          {"producer: QV_CustomerBudget.Code"}}},
        {{{"doc", kCustomersNs, "--key", "CustSupp=CBUDGET"},
          R"({"grid": "CustomerBudget",
              "lines": [{"row": 3, "delete": true}, {"row": 2, "delete": true},
                        {"row": 1, "delete": true}]})"},
         {{"doc", kAgreementsNs, "--key", "Document_Id=1"},
          R"({"header": {"QV_AgreementsDefault_ItemBudget": null}})"}},
    };
}

// The producer of an item: what a budget's producer scope counts.
UseCase ProducerOfAnItem() {
    return {"ProducerOfAnItem",
            {NewProducer("PRODI"),
             {{"doc", kItemsNs},
              R"({"header": {"ERP_Item_Item": "VINOP", "ERP_Item_BaseUoM": "NR",
                  "ERP_Item_Producer": "PRODI"}})"}},
            {{DeleteProducer("PRODI"),
              "producer PRODI is in use and cannot be deleted: 1 item names it",
              {"producer: ERP_Item.Producer"}}},
            {DeleteItem("VINOP")}};
}

}  // namespace plan_uses

std::vector<UseCase> PlanAndAgreementUses() {
    return {plan_uses::DiscountLinesOfThePlan(), plan_uses::AgreementsOfACustomer(),
            plan_uses::ProducerOfAnItem()};
}

}  // namespace declared_uses
