#pragma once
// The registration frame the table libraries share: each states its tables, lookups and
// extra column sets as lists, and these run them as the add-on interface's contract says.
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/FieldRange.h"
#include "tboledb/PeriodRow.h"
#include "tboledb/RecordReference.h"

class AddOnInterfaceObj;
class CAbstractFormDoc;
class CClientDoc;
class CClientDocArray;
class CRTAddOnNewFieldsArray;
class SqlConnection;

struct CatalogEntryDecl {
    const char* table;
    const CRuntimeClass* record;
    int kind;  // SqlCatalog::TABLE or SqlCatalog::VIEW
};

template <class Record>
CatalogEntryDecl CatalogTable() {
    return {Record::GetStaticName(), RUNTIME_CLASS(Record), 1};
}

template <class Record>
CatalogEntryDecl CatalogView() {
    return {Record::GetStaticName(), RUNTIME_CLASS(Record), 2};
}

struct HotLinkDecl {
    const char* shortName;
    const CRuntimeClass* lookup;
};

struct AddOnFieldsDecl {
    const CRuntimeClass* hostRecord;
    const CRuntimeClass* set;
};

// False at once, entering nothing, for an invalid connection. Otherwise every entry is
// tried, under the wait cursor, and the result is true only when all succeeded.
bool RegisterCatalogEntries(SqlConnection* connection, const char* text,
                            const CTBNamespace* library,
                            const std::vector<CatalogEntryDecl>& entries);
// What a library's tables name: the kinds of record they hold and the columns that name a
// record of a kind (theirs, or another library's, or the host's).
struct ReferencesDecl {
    std::vector<RecordKind> kinds;
    std::vector<RecordReference> references;
    // Rows of its tables that no two may share.
    std::vector<UniqueRule> uniques = {};
    // What its documents that carry others rely on.
    std::vector<CarrierRule> carriers = {};
};
// Hands the declarations of `library` to the connection's catalog, where every deletion reads
// them and every commit checks the rows it wrote against them.
void DeclareRecordReferences(SqlConnection* connection, const CTBNamespace* library,
                             const ReferencesDecl& declarations);
// Hands what each field may hold to the connection's catalog, where every write and every
// typed value reads it (see FieldRange for how to declare one).
void DeclareFieldRanges(SqlConnection* connection, const std::vector<FieldRange>& ranges);
// Which columns of each derived table a person may set (DerivedRow).
void DeclareDerivedRows(SqlConnection* connection, const std::vector<DerivedRow>& rows);
// The tables that keep one row per period, for the catalog (PeriodRow).
void DeclarePeriodRows(SqlConnection* connection, const std::vector<PeriodRow>& rows);
// Declares each lookup under its short name inside the library's namespace.
void DeclareHotLinks(AddOnInterfaceObj& addOn, const CTBNamespace& library,
                     const std::vector<HotLinkDecl>& lookups);
// Appends the set of every entry whose host class is `recordClass` itself, in their order (a
// derived class gets nothing).
void AddOnNewColumnsByIdentity(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray* sets,
                               const std::string& text, const CTBNamespace& library,
                               const std::vector<AddOnFieldsDecl>& declarations);

// A client document of a hook library's attach table: its name string and how it is made.
struct ClientDocDecl {
    const char* name;
    CClientDoc* (*create)();
    // Only for a document run with a window: a windowless run never gets it.
    bool windowOnly = false;
};

template <class ClientDoc>
ClientDocDecl ClientDocOf(const char* name) {
    return {name, []() -> CClientDoc* { return new ClientDoc; }};
}

template <class ClientDoc>
ClientDocDecl WindowClientDocOf(const char* name) {
    return {name, []() -> CClientDoc* { return new ClientDoc; }, true};
}

// One row: the host document class name asked, and the client documents it gets, in order.
struct ClientDocAttachDecl {
    const char* document;
    std::vector<ClientDocDecl> clientDocs;
};

// The attach pattern of every hook library: row by row, a document that answers yes to its
// class name gets each client document of the row, initialised with its name and the
// library's namespace, and owns it from then on.
void AttachClientDocsByTable(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                             const CTBNamespace& library,
                             const std::vector<ClientDocAttachDecl>& table);

// A library's document under "Document.<module namespace>.<name>": its "Default" template
// with `frameClass` and `viewClass`, and the one run without a window, named `windowless`
// ("Unattended" or "BackGround"; null for a document only ever run with its window). The host takes
// its dialogs and strings from `module`. A template the host refuses is reported and the other
// still registered.
struct DocumentTemplatesDecl {
    const char* name;
    const CRuntimeClass* documentClass;
    const CRuntimeClass* viewClass;
    const char* windowless;
};
void RegisterDocumentTemplates(AddOnInterfaceObj& addOn, unsigned resourceId,
                               const CTBNamespace& library, const CRuntimeClass* frameClass,
                               const DocumentTemplatesDecl& document, const void* module);
