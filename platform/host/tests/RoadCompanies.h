#pragma once
// The master data of the companies the road tests walk, entered through calicore on a company
// made with init: each makes one more module act on the documents entered after it.
#include <string>
#include <vector>

#include "testing/CompanyFilesScenario.h"

class RoadCompanies {
public:
    using Command = CompanyFilesScenario::Command;

    // A unit of measure entered through its document, before the items counted in it.
    static Command Unit(const char* code);
    // A ledger account entered through the chart of accounts.
    static Command Account(const char* code);

    // The intra-EU supplier EU, the accounting template INTRA its purchases' duty is posted
    // under (its second account OWED) and the duty item DUTY (offset to EXCISE): the accounts
    // come first.
    static std::vector<Command> IntraEUSupplier();
    // An intra-EU supplier EU of BEER (bottles, in cases CT of 12), an excise good whose duty
    // the purchase documents add as the item DUTY under the template INTRA.
    static std::vector<Command> IntraEU();
    // IntraEU's company with a national supplier NAT besides EU: both deliver BEER in their
    // deposit crates CRATE (NAT at 2.50 deposit and 1.00 market value, EU at 3.00 and 1.50),
    // the goods moved by ACQ, the crates by CONSV and RESV into the storage VUOTI.
    static std::vector<Command> TwoSuppliers();
    // A supplier S1 whose BEER goes in deposit crates CRATE, the returned crates moved by RESV,
    // the returned goods by RESO.
    static std::vector<Command> Returns();
    // The administrative unit the e-AD's report of receipt is named after, the excise product
    // B000 and the destination type 8 loaded into the company's code lists, and an IE801 of them
    // whose delivery place lacks its street number (typed with the import), written as IE801.xml.
    static std::vector<Command> Ead();
    // The demo's purchase empties: the parameters that move the crates of purchases (by packs,
    // CONSV in and RESV out of the storage VUOTI, with the intra-EU duty as DUTY under INTRA
    // where `duty`), BIRRIFICIO's deposit crates CASSA12 of deposit `deposit`, in which it
    // delivers BIRRA66's cases (CS), and register B, into which purchases of ACQ go.
    static std::vector<Command> DemoPurchaseEmpties(const char* deposit, bool duty);
    // Register B, numbered in its protocol P-B of 2026, into which purchases of ACQ go.
    static std::vector<Command> RegisterB();
    // The advertising category FR: credit accrues by bands of the value given.
    static Command AdvertisingCategory();
    // Customer C001 and the advertising good FRIGO of category FR.
    static std::vector<Command> Advertising();
    // The end-of-year budget's credit notes: their item PREMIO (unit NR, entered before), terms
    // RB30 and template NC, named in the agreements' parameters.
    static std::vector<Command> BudgetCreditNotes();
    // The stamp register X with its protocol of 2026 (`protocol`), `item` (entered before)
    // stamped (strip type T1, cut C1), the stamp reason VC and the inventory reason STA that
    // moves stamps, with the units and the company the customs file names. The customs file's
    // parameters are the caller's: where it writes is the test's folder.
    static std::vector<Command> StampRegister(const std::string& protocol = "P-26",
                                              const std::string& item = "BIRRA66");
    // A command's words, as a program's arguments.
    static std::vector<std::string> Words(const std::string& args);
};
