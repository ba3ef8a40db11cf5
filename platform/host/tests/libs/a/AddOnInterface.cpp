// Library A: release 3, one table, extra columns on THostDoc. It writes each operation the
// host calls to the process log, so that the tests see the order and the namespaces.
#include <string>

#include "TDocExtraA.h"
#include "TItemA.h"
#include "host/tests/libs/records/THostDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CBaseApp.h"
#include "tbges/TbLibrary.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/SqlConnection.h"

namespace hosttest_a {

namespace {
// Writes one log line starting with "A ", and adds the namespace after a space only when a library
// is passed. A null pointer is accepted, so AOI_RegisterTemplates with resource 7 and no library
// logs "A AOI_RegisterTemplates 7".
void Trace(const std::string& operation, const CTBNamespace* library = nullptr) {
    ApplicationContext::Get().Log("A " + operation + (library ? " " + library->ToString() : ""));
}
}  // namespace

// The operations from AOI_InitDLL to AOI_EndRegistration leave a trace line, while
// AOI_AddOnNewColumns and AOI_DatabaseRelease do their work without one.
class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(AddOnInterface)
public:
    bool AOI_InitDLL() override {
        Trace("AOI_InitDLL");
        return true;
    }
    int AOI_BeginRegistration(CTBNamespace& library) override {
        // Traced before the namespace is altered below, so the log shows it as the host passed it
        // in.
        Trace("AOI_BeginRegistration", &library);
        // What a careless library might do; the next operations must not see it.
        library.SetObjectName(CTBNamespace::DOCUMENT, "Scribbled");
        return 1;
    }
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override {
        Trace(cwsprintf("AOI_RegisterTemplates %u", resourceId), library);
    }
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        Trace("AOI_RegisterTables", library);
        // The table name is set on a copy, which leaves the caller's namespace as it was. The
        // library pointer is dereferenced here, so this operation needs a non-null one.
        CTBNamespace ns(*library);
        // Tested before the wait cursor starts, so this early return leaves no BeginWaitCursor
        // without its EndWaitCursor.
        if (!connection->IsValid()) return false;
        AfxGetBaseApp()->BeginWaitCursor();
        ns.SetObjectName(CTBNamespace::TABLE, TItemA::GetStaticName(), true, false);
        // The result is kept in a local so that the wait cursor ends on failure as well as on
        // success.
        const bool ok =
            connection->RegisterCatalogEntry(text, ns, RUNTIME_CLASS(TItemA), SqlCatalog::TABLE);
        AfxGetBaseApp()->EndWaitCursor();
        return ok;
    }
    void AOI_RegisterHotLinks(CTBNamespace& library) override {
        Trace("AOI_RegisterHotLinks", &library);
    }
    bool AOI_RegisterFunctions(CTBNamespace& library) override {
        Trace("AOI_RegisterFunctions", &library);
        return true;
    }
    bool AOI_RegisterParsedControls(CTBNamespace& library) override {
        Trace("AOI_RegisterParsedControls", &library);
        return true;
    }
    void AOI_RegisterFormatters(CTBNamespace& library) override {
        Trace("AOI_RegisterFormatters", &library);
    }
    int AOI_EndRegistration(CTBNamespace& library) override {
        Trace("AOI_EndRegistration", &library);
        return 1;
    }
    void AOI_AddOnNewColumns(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray* sets,
                             std::string& text, const CTBNamespace& library) override {
        // Compares class pointers, so only THostDoc itself gets the columns; a class derived from
        // it has its own CRuntimeClass and is passed over.
        if (recordClass != RUNTIME_CLASS(THostDoc)) return;
        // The entry ties the column class to the record class it extends. No pointer to it is kept
        // here once it is handed to the array.
        sets->Add(new CRTAddOnNewFields(RUNTIME_CLASS(TDocExtraA), text, recordClass, library));
    }
    int AOI_DatabaseRelease() override { return 3; }
};

IMPLEMENT_DYNAMIC(AddOnInterface, AddOnInterfaceObj)

}  // namespace hosttest_a

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hosttest_a::AddOnInterface)
