// The host's accounting tables and its journal-entries and payables documents, registered
// when the host loads the library.
#include "erp/accounting/CAccountingDocView.h"
#include "erp/accounting/DJournalEntries.h"
#include "erp/accounting/DPayables.h"
#include "erp/accounting/TJournalEntries.h"
#include "erp/accounting/TJournalEntriesTax.h"
#include "erp/accounting/TPyblsRcvbls.h"
#include "erp/accounting/TPyblsRcvblsDetails.h"
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::accounting {

class AddOnInterface : public AddOnInterfaceObj {
public:
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        RegisterHostTemplates(
            this, RUNTIME_CLASS(DJournalEntries), RUNTIME_CLASS(CJournalEntriesView),
            (std::string("Document.") + kPurchaseDocJENamespace).c_str(), "Accounting");
        RegisterHostTemplates(this, RUNTIME_CLASS(DPayables), RUNTIME_CLASS(CPayablesView),
                              (std::string("Document.") + kPayablesNamespace).c_str(), "AP_AR");
    }
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TJournalEntries, TJournalEntriesTax, TPyblsRcvbls,
                                  TPyblsRcvblsDetails>(
            connection, text, library, kinds::AccountingReferences(), kinds::AccountingRanges());
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::accounting

TB_ADDON_INTERFACE(erp::accounting::AddOnInterface)
