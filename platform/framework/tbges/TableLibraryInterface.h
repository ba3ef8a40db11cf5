#pragma once
// The add-on interface of a table library: its tables and views, its lookups and its extra
// column sets on host records are lists the library gives, with its database release; the
// registration of each list is the same for every table library.
#include <string>
#include <vector>

#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"

class TableLibraryInterface : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(TableLibraryInterface)
public:
    struct Lists {
        std::vector<CatalogEntryDecl> (*catalogEntries)();
        // Null: the library has none.
        std::vector<HotLinkDecl> (*hotLinks)();
        std::vector<AddOnFieldsDecl> (*addOnFields)();
        int release;
        // Null: its tables name nothing the declarations must say.
        ReferencesDecl (*references)() = nullptr;
        // Null: none of its fields has a declared range (see FieldRange).
        std::vector<FieldRange> (*ranges)() = nullptr;
        // Null: none of its tables holds rows a document derives and people work on (see
        // DerivedRow).
        std::vector<DerivedRow> (*derived)() = nullptr;
        // Null: none of its tables keeps one row per period (see PeriodRow).
        std::vector<PeriodRow> (*periods)() = nullptr;
    };

    explicit TableLibraryInterface(const Lists& lists) : m_Lists(lists) {}

    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override;
    void AOI_RegisterHotLinks(CTBNamespace& library) override;
    void AOI_AddOnNewColumns(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray* sets,
                             std::string& text, const CTBNamespace& library) override;
    int AOI_DatabaseRelease() override { return m_Lists.release; }

private:
    Lists m_Lists;
};
