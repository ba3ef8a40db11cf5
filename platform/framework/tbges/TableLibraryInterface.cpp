/*
 * Registers a table library from the list functions given at construction: each override runs the
 * matching functions and hands their results to the shared registration helpers. A null function
 * is skipped, except `catalogEntries`, which is called untested and must be set.
 */
#include "tbges/TableLibraryInterface.h"

IMPLEMENT_DYNAMIC(TableLibraryInterface, AddOnInterfaceObj)

bool TableLibraryInterface::AOI_RegisterTables(SqlConnection* connection, const char* text,
                                               CTBNamespace* library) {
    const bool ok = RegisterCatalogEntries(connection, text, library, m_Lists.catalogEntries());
    // References, ranges, derived rows and period rows are declared only once the catalog entries
    // are registered; otherwise none is, and the caller gets false.
    if (ok && m_Lists.references)
        DeclareRecordReferences(connection, library, m_Lists.references());
    if (ok && m_Lists.ranges) DeclareFieldRanges(connection, m_Lists.ranges());
    if (ok && m_Lists.derived) DeclareDerivedRows(connection, m_Lists.derived());
    if (ok && m_Lists.periods) DeclarePeriodRows(connection, m_Lists.periods());
    return ok;
}

void TableLibraryInterface::AOI_RegisterHotLinks(CTBNamespace& library) {
    if (m_Lists.hotLinks) DeclareHotLinks(*this, library, m_Lists.hotLinks());
}

void TableLibraryInterface::AOI_AddOnNewColumns(const CRuntimeClass* recordClass,
                                                CRTAddOnNewFieldsArray* sets, std::string& text,
                                                const CTBNamespace& library) {
    if (m_Lists.addOnFields)
        AddOnNewColumnsByIdentity(recordClass, sets, text, library, m_Lists.addOnFields());
}
