// The host's own library, which enters its table while it registers, before the libraries
// that extend the table are loaded.
#include "host/tests/libs/records/THostDoc.h"
#include "tbges/TbLibrary.h"
#include "tboledb/SqlConnection.h"

namespace {
class HostRecordsInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        CTBNamespace ns(*library);
        if (!connection->IsValid()) return false;
        ns.SetObjectName(CTBNamespace::TABLE, THostDoc::GetStaticName(), true, false);
        return connection->RegisterCatalogEntry(text, ns, RUNTIME_CLASS(THostDoc),
                                                SqlCatalog::TABLE);
    }
};
}  // namespace

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(HostRecordsInterface)
