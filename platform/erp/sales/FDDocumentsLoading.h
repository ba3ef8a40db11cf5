#pragma once
// A loading form: it lists the documents of one kind that the customer of a target document
// has, and loads the lines of those the user ticks into the target, each line naming the
// document and line it comes from. Then the form goes back to browse mode, where its client
// documents tell the target what was loaded.
//
// The target is the document that opened the form (a sales document or sale order being
// entered or edited; a purchase document for the purchase side's forms, which list and load
// their own documents through the virtual steps below). Run on its own (calicore run), the form
// opens the target itself, with its window: a new one, or the stored one TargetId names, of the
// kind Target names; it saves the target after the load, and a target that does not save stores
// nothing.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTLoadableDocuments;
class DSalesOrder;

class TB_EXPORT FDDocumentsLoading : public CAbstractFormDoc {
    DECLARE_DYNAMIC(FDDocumentsLoading)
public:
    // What a form loads: sales documents of one type, customer quotations or sale orders.
    enum class Source { SaleDocs, CustQuotas, SaleOrders };
    // A document the form loads into, by its short name, namespace and class.
    struct Target {
        const char* name;
        const char* documentNamespace;
        const char* documentClass;
    };

    ~FDDocumentsLoading() override;

    DataStr Customer;
    DataStr TargetName;
    DataLng TargetId;

    // The document the form fills; null until it is known.
    CAbstractFormDoc* GetAttachedDocument() const { return m_pTarget; }
    std::span<const Target> GetTargets() const { return m_Targets; }
    // Whether the form can load into a document of this class.
    const Target* FindTarget(const std::string& documentClass) const;
    Source GetSource() const { return m_Source; }
    DataEnum GetSourceType() const { return m_SourceType; }
    DBTLoadableDocuments* GetDocumentsDBT() const { return m_pDocuments.get(); }

    // Lists the documents of the customer that the form can load.
    void ListDocuments();
    // The lines the last load added to the target.
    int GetLoadedLines() const { return m_nLoadedLines; }
    // The name of the field that holds the party whose documents are listed.
    virtual const char* GetPartyName() const { return "Customer"; }

protected:
    FDDocumentsLoading(Source source, DWORD sourceType, std::span<const Target> targets);
    bool OnAttachData() override;
    void OnBatchExecute() override;
    void OnBatchExecuted() override;

    // What a kind of form does with its target; the defaults serve the sales documents and
    // orders, which are of the form's customer. A form of another side (the purchase side's)
    // lists, loads and opens its own documents; the road around them (caller, target, Start,
    // browse mode) is the same.
    // Lists the documents of the party (`Customer`) that the form can load.
    virtual void ListSourceDocuments();
    // Copies the lines of the source document `sourceId` at the end of the target.
    virtual bool LoadLines(long sourceId);
    // The stored rows a loaded document's lines are copied from: its header and its lines, by
    // table and the column of the document's id. The target's save refuses when another user
    // changed them after the load.
    struct CopiedTable {
        const char* table;
        const char* idColumn;
    };
    virtual std::vector<CopiedTable> CopiedTables() const;
    // The party of a target that opens the form: its customer (or supplier).
    virtual DataStr PartyOf(CAbstractFormDoc& target) const;
    // The id column of a stored target that the form opens itself.
    virtual const char* GetTargetIdColumn() const;
    // Whether the stored target opened may take the documents listed.
    virtual bool AcceptStoredTarget(CAbstractFormDoc* target);
    // A new target opened by the form, before the lines come.
    virtual bool PrepareNewTarget(CAbstractFormDoc* target);
    // Called once the target is known and before any line is loaded; false stops the load.
    virtual bool BeforeLoading() { return true; }
    // Called when the load into the target failed, before an own target is closed.
    virtual void AfterFailedLoading() {}
    void SetAttachedDocument(CAbstractFormDoc* target) { m_pTarget = target; }
    void Refuse(const std::string& text);
    // One more line loaded by `LoadLines`; or several.
    void LineLoaded() { ++m_nLoadedLines; }
    void LinesLoaded(int lines) { m_nLoadedLines += lines; }

private:
    void ListSaleDocs();
    void ListQuotasOrOrders();
    void ListQuotas();
    bool OpenTarget();
    bool LoadInto();
    bool LoadSaleDocLines(long sourceId);
    bool LoadOrderLines(long sourceId);
    bool IsQuotationFree(DSalesOrder& target, long quotationId);
    void CloseOwnTarget();
    // Whether an error is among the form's messages added after the first `count`.
    bool ErrorAddedSince(size_t count);

    Source m_Source;
    DataEnum m_SourceType;
    std::span<const Target> m_Targets;
    std::unique_ptr<DBTLoadableDocuments> m_pDocuments;
    CAbstractFormDoc* m_pTarget = nullptr;
    bool m_bOwnTarget = false;
    int m_nLoadedLines = 0;
};

}  // namespace erp
