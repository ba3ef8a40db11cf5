// The excise lines of a bill of lading through their life, driven through the calicore program
// on the demo company with the customs file set up: litres corrected by hand carry the duty at
// every later save, and once the customs run numbered and sent the line, a change to it or the
// bill's deletion is refused with the reason, the company left as it was; each typed field of
// the bill's head, shipping and excise payment, changed, is saved with the warning or refused as
// the sent-field rules the save decides by declare it, a field without a rule failing, and the
// run made again sends what it sent.
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ExciseDemoScenario.h"
#include "vodezazeduvaz/dbl/SentBillFields.h"

using cratestables::SentBillFields;
using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class SentExciseLinesTest : public ExciseDemoScenario {
protected:
    SentExciseLinesTest() : ExciseDemoScenario("sent-excise-lines-") {}

    static constexpr const char* kBill = "ERP.Purchases.Documents.BillOfLading";

    // LIQUORE, bought in bottles of 0.025 anhydrous litres at 1000 a hectolitre.
    void ExciseCompany() const {
        ASSERT_NO_FATAL_FAILURE(ExciseDemoScenario::ExciseCompany());
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "LIQUORE", "ERP_Item_Description": "Liquore", "ERP_Item_BaseUoM": "LA",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_IFShare": 1000,
            "QV_InlandDutyItems_Export": true}, "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "BT", "BaseUoMQty": 0.025}]})"));
        // Another supplier, for the bill's to be changed to.
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.CustomersSuppliers.Documents.Suppliers",
                                      R"({"header": {"ERP_CustSupp_CustSupp": "FOR2"}})"));
        // X9, the value a field is changed to where no other row of its master stands, in each
        // master the bill's fields name.
        for (const auto& [document, json] : std::vector<std::pair<const char*, const char*>>{
                 {"ERP.SalesPeople.Documents.SalesPeople",
                  R"({"header": {"ERP_SalesPeople_Salesperson": "X9"}})"},
                 {"ERP.Sales.Documents.SaleAreas", R"({"header": {"ERP_SaleAreas_Area": "X9"}})"},
                 {"ERP.Accounting.Documents.AccountingTemplates",
                  R"({"header": {"ERP_AccountingTemplates_Template": "X9"}})"},
                 {"Calicore.VodezAzeduvaz.Documents.DocumentiVerbali",
                  R"({"header": {"QV_VerbalDocument_Doc": "X9"}})"}})
            ASSERT_NO_FATAL_FAILURE(Enter(document, json));
        for (const char* supplier : {"BIRRIFICIO", "FOR2"})
            ASSERT_NO_FATAL_FAILURE(Enter("ERP.CustomersSuppliers.Documents.Suppliers",
                                          R"({"grid": "CustSuppBranches",
                                              "lines": [{"Branch": "X9"}]})",
                                          std::string("CustSupp=") + supplier));
    }
    Rows ExciseLine() const {
        return Query(
            "SELECT Qty, ROUND(AnhydrousLT, 4), ROUND(InlandDuty, 2), RegisterLine FROM "
            "QV_InlandDutyDoc WHERE Document_Id = " +
            m_Bill);
    }
    CalicoreRun Change(const std::string& json) const {
        return Command(std::string("doc ") + kBill + " --key PurchaseDocId=" + m_Bill, json);
    }

    // A value of `field` (as `describe` gives it) other than the bill's: a code of its lookup
    // another row holds where the lookup's table holds the bill's, a date, a number, a flag
    // turned, a text.
    std::string OtherValue(const nlohmann::json& field, const std::string& table,
                           const std::string& column) const {
        const std::string id = table == "QV_InlandDutyPayment" ? "Document_Id" : "PurchaseDocId";
        const Rows current =
            Query("SELECT " + column + " FROM " + table + " WHERE " + id + " = " + m_Bill);
        const DbValue now = current.empty() ? DbValue(std::string()) : current[0][0];
        const std::string type = field.value("type", "");
        if (field.contains("lookup") && std::holds_alternative<std::string>(now) &&
            !std::get<std::string>(now).empty()) {
            const std::string lookup = field["lookup"]["table"].get<std::string>();
            const std::string code = std::get<std::string>(now);
            const Rows columns = Query("SELECT name FROM pragma_table_info('" + lookup + "')");
            // A row of the same kind: its type columns (a supplier's, not a customer's) alike.
            std::string sameKind;
            for (const auto& info : columns) {
                const std::string name = std::get<std::string>(info[0]);
                if (name.size() > 4 && name.compare(name.size() - 4, 4, "Type") == 0)
                    sameKind += " AND o." + name + " = c." + name;
            }
            for (const auto& info : columns) {
                const std::string name = std::get<std::string>(info[0]);
                const Rows other = Query("SELECT o." + name + " FROM " + lookup + " o, " + lookup +
                                         " c WHERE c." + name + " = '" + code + "' AND o." + name +
                                         " <> c." + name + sameKind + " ORDER BY 1 LIMIT 1");
                if (!other.empty() && std::holds_alternative<std::string>(other[0][0]))
                    return nlohmann::json(std::get<std::string>(other[0][0])).dump();
            }
        }
        // A day other than the field's, not before the document's own.
        if (type == "date")
            return std::holds_alternative<std::string>(now) &&
                           std::get<std::string>(now).rfind("2026-03-08", 0) == 0
                       ? "\"2026-03-09\""
                       : "\"2026-03-08\"";
        if (type == "true or false")
            return std::holds_alternative<long long>(now) && std::get<long long>(now) ? "false"
                                                                                      : "true";
        if (field.contains("items")) {
            for (const auto& item : field["items"])
                if (item.contains("value") && DbValue(item["value"].get<long long>()) != now)
                    return item["value"].dump();
        }
        if (type == "whole number") return "99";
        if (type == "money" || type == "number" || type == "quantity") return "7.5";
        return "\"X9\"";
    }

    std::string m_Bill;
};

TEST_F(SentExciseLinesTest, CorrectedLitresCarryTheDutyAndASentLineIsNeverLostSilently) {
    ASSERT_NO_FATAL_FAILURE(ExciseCompany());
    ASSERT_NO_FATAL_FAILURE(Enter(kBill, R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
        "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item": "LIQUORE", "UoM": "BT", "Qty": 320,
        "UnitValue": 5}]})"));
    m_Bill = std::to_string(
        std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]));
    EXPECT_EQ(ExciseLine(), (Rows{{320.0, 0.025, 80.0, 0LL}}));

    // The litres of a bottle corrected: 320 bottles of 0.03 litres are 9.6 litres, 96.00 of
    // duty; the correction stays at later saves, and the duty follows the bottles.
    ASSERT_EQ(Change(R"({"grid": "42399", "lines": [{"row": 1, "LT Anidri": 0.03}]})").exitCode, 0);
    EXPECT_EQ(ExciseLine(), (Rows{{320.0, 0.03, 96.0, 0LL}}));
    ASSERT_EQ(Change(R"({"header": {"ERP_PurchaseDoc_LogNo": "L-1"}})").exitCode, 0);
    EXPECT_EQ(ExciseLine(), (Rows{{320.0, 0.03, 96.0, 0LL}}));
    ASSERT_EQ(Change(R"({"lines": [{"row": 1, "Qty": 400}]})").exitCode, 0);
    EXPECT_EQ(ExciseLine(), (Rows{{400.0, 0.03, 120.0, 0LL}}));

    // The customs run numbers the line in the register and sends it with the corrected litres.
    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Rows sent = ExciseLine();
    ASSERT_EQ(sent, (Rows{{400.0, 0.03, 120.0, 1LL}}));
    const std::string file = CustomsFile("UA010310.C01");
    EXPECT_THAT(file, HasSubstr("\t12.00000\t")) << file;

    // Each column of the sent line that the tab lets a user type, as `describe` lists them,
    // and the bill's deletion: refused, nothing stored.
    const auto company = Dump();
    const CalicoreRun described = Calicore(std::string("describe ") + kBill + " --db " + Db());
    ASSERT_EQ(described.exitCode, 0) << described.output;
    std::vector<std::string> typed;
    const nlohmann::json description = nlohmann::json::parse(described.output);
    for (const auto& grid : description["grids"])
        for (const auto& column : grid["columns"]) {
            const std::string stored = column.value("stored", "");
            if (stored.rfind("QV_InlandDutyDoc.", 0) != 0 || column.value("readOnly", false))
                continue;
            // The sent line's own columns are refused, as the rules declare.
            const auto* rule = SentBillFields::Of("QV_InlandDutyDoc", stored.substr(17));
            EXPECT_TRUE(rule && rule->rule == SentBillFields::Rule::Refused) << stored;
            const std::string type = column.value("type", "");
            const std::string value = type == "text"           ? "\"X9\""
                                      : type == "whole number" ? "99"
                                                               : "7.5";
            typed.push_back(R"({"grid": "42399", "lines": [{"row": 1, ")" +
                            column["name"].get<std::string>() + "\": " + value + "}]}");
        }
    EXPECT_GE(typed.size(), 4U) << described.output;
    // A column the line's item keeps read-only is refused as such, the others as sent.
    typed.push_back(R"({"grid": "42399", "lines": [{"row": 1, "LT Anidri": 0.02}]})");
    for (const std::string& change : typed) {
        SCOPED_TRACE(change);
        const CalicoreRun refused = Change(change);
        EXPECT_NE(refused.exitCode, 0);
        EXPECT_EQ(Dump(), company);
    }
    EXPECT_THAT(Change(typed.back()).output,
                HasSubstr("già inserita nel Registro e inviata alla dogana"));
    const CalicoreRun deleted = Calicore(std::string("doc ") + kBill + " --db " + Db() +
                                         " --key PurchaseDocId=" + m_Bill + " --delete");
    EXPECT_NE(deleted.exitCode, 0);
    EXPECT_THAT(deleted.output, HasSubstr("il documento non può essere cancellato"));
    EXPECT_EQ(Dump(), company);

    // What the file writes of the bill, changed: saved, the sent line left as the register
    // holds it; each save warns that the register line must be updated by hand, as long as the
    // bill has lines of its item. The run made again the same day sends what it sent.
    const CalicoreRun lineChanged = Change(R"({"lines": [{"row": 1, "Qty": 300}]})");
    ASSERT_EQ(lineChanged.exitCode, 0) << lineChanged.output;
    EXPECT_EQ(ExciseLine(), sent);
    // Every field of the bill's head, its shipping and its excise payment that `describe` lists
    // as typed (the tables the records read of a document) changed, each as the sent-field rules
    // the save decides by declare it: kept, saved with the warning; refused, the company left as
    // it was. A field without a rule fails. Either way the run sends again what it sent.
    std::map<SentBillFields::Rule, int> walked;
    std::set<std::string> ruled;
    for (const auto& field : description["fields"]) {
        const std::string stored = field.value("stored", "");
        const std::string table = stored.substr(0, stored.find('.'));
        const std::string column = stored.substr(stored.find('.') + 1);
        if ((table != "ERP_PurchaseDoc" && table != "ERP_PurchaseDocShipping" &&
             table != "QV_InlandDutyPayment") ||
            field.value("readOnly", false) || column == "PurchaseDocId")
            continue;
        const std::string name = field["name"].get<std::string>();
        SCOPED_TRACE(name);
        const SentBillFields::Field* rule = SentBillFields::Of(table, column);
        if (!rule) {
            ADD_FAILURE() << stored
                          << " has no rule for a sent bill: give it one in SentBillFields";
            continue;
        }
        ++walked[rule->rule];
        ruled.insert(stored);
        const std::string change =
            R"({"header": {")" + name + "\": " + OtherValue(field, table, column) + "}}";
        const auto before = Dump();
        const std::string id = table == "QV_InlandDutyPayment" ? "Document_Id" : "PurchaseDocId";
        const std::string value =
            "SELECT " + column + " FROM " + table + " WHERE " + id + " = " + m_Bill;
        const Rows was = Query(value);
        const CalicoreRun changed = Change(change);
        EXPECT_EQ(ExciseLine(), sent);
        if (rule->rule == SentBillFields::Rule::Refused) {
            EXPECT_NE(changed.exitCode, 0) << change;
            EXPECT_THAT(changed.output, HasSubstr("non può cambiare")) << change;
            EXPECT_TRUE(Dump() == before) << change << " changed the company";
        } else {
            ASSERT_EQ(changed.exitCode, 0) << change << "\n" << changed.output;
            EXPECT_THAT(changed.output,
                        HasSubstr("Attenzione: La riga 1 di Accisa è già inserita nel Registro."));
            EXPECT_THAT(changed.output, HasSubstr("Deve essere aggiornata manualmente."));
            EXPECT_NE(Query(value), was) << change << " was not stored";
        }
        const CalicoreRun again = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(CustomsFile("UA010310.C01"), file) << change;
    }
    // The head's, shipping's and payment's typed fields: 22 when the rules were declared; and
    // no rule is left for a field no longer typed.
    EXPECT_GE(walked[SentBillFields::Rule::KeptWithWarning] + walked[SentBillFields::Rule::Refused],
              22);
    for (const SentBillFields::Field& field : SentBillFields::Fields()) {
        const std::string stored = field.stored;
        if (stored.find(".*") != std::string::npos) continue;
        EXPECT_TRUE(ruled.count(stored)) << stored << " has a rule but is typed no more";
    }
    EXPECT_EQ(Query("SELECT Qty FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = " + m_Bill),
              (Rows{{300.0}}));

    EXPECT_EQ(ExciseLine(), sent);
}

// A stamped inventory line once sent keeps the record the customs office received: the item's
// stamp type and cut, the reason's stamp reason and the unit the stamps were counted in changed
// afterwards, the run made again sends what it sent; a change of the line, its unit included,
// stays refused.
TEST_F(SentExciseLinesTest, ASentStampedLineIsSentAgainAsItWasSent) {
    ASSERT_NO_FATAL_FAILURE(ExciseDemoScenario::ExciseCompany());
    for (const auto& [document, json] : std::vector<std::pair<const char*, const char*>>{
             {"Calicore.VodezAzeduvaz.Documents.TipiContrassegni",
              R"({"header": {"QV_StripType_TypeCode": "T1"}})"},
             {"Calicore.VodezAzeduvaz.Documents.TipiContrassegni",
              R"({"header": {"QV_StripType_TypeCode": "T2"}})"},
             {"Calicore.VodezAzeduvaz.Documents.TagliContrassegni",
              R"({"header": {"QV_StripCuts_CutCode": "C1"}})"},
             {"Calicore.VodezAzeduvaz.Documents.TagliContrassegni",
              R"({"header": {"QV_StripCuts_CutCode": "C2"}})"},
             {"Calicore.QVTeleAccise.Documents.CausaliContrassegni",
              R"({"header": {"QV_StripReason_Reason": "VC"}})"},
             {"Calicore.QVTeleAccise.Documents.CausaliContrassegni",
              R"({"header": {"QV_StripReason_Reason": "VD"}})"},
             {"Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
              R"({"header": {"QV_Register_RegisterType": "X", "QV_Register_RegisterRef": "REGX"},
                  "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-X", "RigaRegistro": 0}]})"},
             {"ERP.Inventory.Documents.InventoryReasons",
              R"({"header": {"ERP_InventoryReasons_Reason": "STA",
                  "ERP_InventoryReasons_Description": "Contrassegni",
                  "QV_InlandDutyReason_UseRegister": true,
                  "QV_InlandDutyReason_RegisterDischarge": true,
                  "QV_InlandDutyReason_RegisterType": "X",
                  "QV_InlandDutyReason_StripReason": "VC"}})"}})
        ASSERT_NO_FATAL_FAILURE(Enter(document, json));
    const auto stamps = [&](const char* type, const char* cut) {
        Enter("ERP.Items.Documents.Items",
              std::string(R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                  "QV_InlandDutyItems_Export": true, "QV_InlandDutyItems_StripType": ")") +
                  type + R"(", "QV_InlandDutyItems_StripCut": ")" + cut + R"("}})",
              "Item=BIRRA66");
    };
    ASSERT_NO_FATAL_FAILURE(stamps("T1", "C1"));
    // A case of 12 bottles: 12 stamps.
    ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryEntries",
                                  R"({"header": {"ERP_InventoryEntries_Reason": "STA",
        "ERP_InventoryEntries_StoragePhase1": "SEDE"}, "lines": [{"Item": "BIRRA66", "UoM": "CS",
        "Qty": 1, "da contrassegno": 2001, "serie contrassegno": "A"}]})"));
    const std::string entry = std::to_string(
        std::get<long long>(Query("SELECT MAX(EntryId) FROM ERP_InventoryEntries")[0][0]));
    const auto line = [&] {
        return Query(
            "SELECT UoM, Qty, QV_RegisterLine, QV_SentRecord FROM "
            "ERP_InventoryEntriesDetail WHERE EntryId = " +
            entry);
    };
    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string file = CustomsFile("UA010310.C01");
    const std::string record = "I\tITUF1234\t2026\tP-X\t1\tT1\tC1\tA\t2001\t2012\tVC\t12\t\t";
    EXPECT_THAT(file, HasSubstr("G" + record)) << file;
    const Rows sent = line();
    ASSERT_EQ(sent, (Rows{{"CS", 1.0, 1LL, record}}));

    // What the record took from the masters, changed: the item's stamps, the reason's, the
    // bottles in a case.
    ASSERT_NO_FATAL_FAILURE(stamps("T2", "C2"));
    ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryReasons",
                                  R"({"header": {"QV_InlandDutyReason_StripReason": "VD"}})",
                                  "Reason=STA"));
    ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                  R"({"grid": "ComparableUoM", "lines": [{"row": 1,
                                      "BaseUoMQty": 6}]})",
                                  "Item=BIRRA66"));

    // The line's own changes stay refused, its unit among them, the record kept.
    const auto company = Dump();
    for (const char* change :
         {R"({"lines": [{"row": 1, "UoM": ""}]})", R"({"lines": [{"row": 1, "Qty": 2}]})"}) {
        SCOPED_TRACE(change);
        const CalicoreRun refused =
            Command("doc ERP.Inventory.Documents.InventoryEntries --key EntryId=" + entry, change);
        EXPECT_NE(refused.exitCode, 0) << refused.output;
        EXPECT_THAT(refused.output, HasSubstr("già inserita nel Registro"));
        EXPECT_EQ(Dump(), company);
    }

    // The run made again sends the line as the customs office received it, byte for byte.
    const CalicoreRun again = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(CustomsFile("UA010310.C01"), file);
    EXPECT_EQ(line(), sent);
}

}  // namespace
