/*
 * Turns a library's lists into calls on the host's registries. Tables, references, ranges and row
 * rules go to the connection's catalog, lookups to the add-on object, column sets and client
 * documents to the arrays passed in, and document templates to the application. The functions keep
 * no state between calls, and those that receive their target by pointer do nothing when it is
 * null.
 */
#include "tbges/AddOnRegistration.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CDocTemplate.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/SqlConnection.h"

bool RegisterCatalogEntries(SqlConnection* connection, const char* text,
                            const CTBNamespace* library,
                            const std::vector<CatalogEntryDecl>& entries) {
    if (!connection || !connection->IsValid() || !library) return false;
    // A copy, because SetObjectName rewrites the table name for each entry.
    CTBNamespace ns(*library);
    CBaseApp* app = AfxGetBaseApp();
    app->BeginWaitCursor();
    bool ok = true;
    for (const CatalogEntryDecl& e : entries) {
        ns.SetObjectName(CTBNamespace::TABLE, e.table, true, false);
        const bool entered =
            connection->RegisterCatalogEntry(text ? text : "", ns, e.record, e.kind);
        // The call is made before the && and not inside it, so one failure does not keep later
        // entries from being tried: with results false, true the second table is still entered and
        // ok stays false.
        ok = entered && ok;
    }
    app->EndWaitCursor();
    return ok;
}

void DeclareRecordReferences(SqlConnection* connection, const CTBNamespace* library,
                             const ReferencesDecl& declarations) {
    if (!connection) return;
    SqlCatalog& catalog = connection->GetCatalog();
    // Without a library, kinds and references are still declared, under an empty name; unique and
    // carrier rules are passed without one.
    const std::string name = library ? library->ToString() : std::string();
    for (const RecordKind& kind : declarations.kinds) catalog.DeclareKind(kind, name);
    for (const RecordReference& reference : declarations.references)
        catalog.DeclareReference(reference, name);
    for (const UniqueRule& rule : declarations.uniques) catalog.DeclareUnique(rule);
    for (const CarrierRule& rule : declarations.carriers) catalog.DeclareCarrier(rule);
}

void DeclareFieldRanges(SqlConnection* connection, const std::vector<FieldRange>& ranges) {
    if (!connection) return;
    SqlCatalog& catalog = connection->GetCatalog();
    for (const FieldRange& range : ranges) catalog.DeclareRange(range);
}

void DeclareDerivedRows(SqlConnection* connection, const std::vector<DerivedRow>& rows) {
    if (!connection) return;
    SqlCatalog& catalog = connection->GetCatalog();
    for (const DerivedRow& row : rows) catalog.DeclareDerived(row);
}

void DeclarePeriodRows(SqlConnection* connection, const std::vector<PeriodRow>& rows) {
    if (!connection) return;
    SqlCatalog& catalog = connection->GetCatalog();
    for (const PeriodRow& row : rows) catalog.DeclarePeriod(row);
}

void DeclareHotLinks(AddOnInterfaceObj& addOn, const CTBNamespace& library,
                     const std::vector<HotLinkDecl>& lookups) {
    for (const HotLinkDecl& l : lookups) {
        CTBNamespace ns;
        ns.AutoCompleteNamespace(CTBNamespace::HOTLINK, l.shortName, library);
        // The add-on object takes ownership, so nothing is deleted here.
        addOn.DeclareFunction(new FunctionDataInterface(ns, l.lookup));
    }
}

void AddOnNewColumnsByIdentity(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray* sets,
                               const std::string& text, const CTBNamespace& library,
                               const std::vector<AddOnFieldsDecl>& declarations) {
    if (!sets) return;
    for (const AddOnFieldsDecl& d : declarations) {
        // Compares the class descriptors by address, not by ancestry. The loop goes on after a
        // match, so two entries for the same host add two sets.
        if (d.hostRecord != recordClass) continue;
        sets->Add(new CRTAddOnNewFields(d.set, text, recordClass, library));
    }
}

void AttachClientDocsByTable(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                             const CTBNamespace& library,
                             const std::vector<ClientDocAttachDecl>& table) {
    if (!document || !clientDocs) return;
    for (const ClientDocAttachDecl& row : table) {
        // A match does not end the search: a document that answers yes to two rows gets the client
        // documents of both, in table order.
        if (!document->HasClientDocToAttach(std::string(row.document), 0)) continue;
        for (const ClientDocDecl& decl : row.clientDocs) {
            // Tested before create, so a windowless run does not even construct the client
            // document.
            if (decl.windowOnly && document->IsInUnattendedMode()) continue;
            CClientDoc* clientDoc = decl.create();
            // Init comes before Add, so the array receives a client document that already has its
            // name and namespace.
            clientDoc->Init(std::string(decl.name), library);
            clientDocs->Add(clientDoc, true);
        }
    }
}

void RegisterDocumentTemplates(AddOnInterfaceObj& addOn, unsigned resourceId,
                               const CTBNamespace& library, const CRuntimeClass* frameClass,
                               const DocumentTemplatesDecl& document, const void* module) {
    CTBNamespace documentNs = library;
    documentNs.SetObjectName(CTBNamespace::DOCUMENT, document.name);
    const std::string moduleName = library.GetObjectName(CTBNamespace::MODULE);
    // The caller's frame and view serve only the "Default" template; the windowless one gets
    // ADMFrame and ADMView whatever the document.
    const struct {
        const CRuntimeClass* frame;
        const CRuntimeClass* view;
        const char* name;
    } templates[] = {{frameClass, document.viewClass, "Default"},
                     {RUNTIME_CLASS(ADMFrame), RUNTIME_CLASS(ADMView), document.windowless}};
    for (const auto& t : templates) {
        // Only the second name can be null: a document with no windowless name registers "Default"
        // alone.
        if (!t.name) continue;
        CDocTemplate* docTemplate =
            AfxGetBaseApp()->RegisterTemplate(resourceId, document.documentClass, t.frame, t.view,
                                              documentNs, &addOn, moduleName, 0, t.name);
        // The continue also keeps SetResourceModule from being called on a null template.
        if (!TB_ASSERT(docTemplate, "AddOnInterface::AOI_RegisterTemplates")) continue;
        docTemplate->SetResourceModule(module);
    }
}
