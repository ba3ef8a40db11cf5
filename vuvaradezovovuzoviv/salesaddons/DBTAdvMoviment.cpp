/*
 * Ties the link row to the sales document that owns it. The row is selected by document id and
 * type: OnDefineQuery declares the two parameters, OnPrepareQuery fills them from the document's
 * header, and OnPreparePrimaryKey copies the same values into the row, so what is saved is found
 * again by the next read.
 */
#include "vuvaradezovovuzoviv/salesaddons/DBTAdvMoviment.h"

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace pactsaleshooks {

using pacttables::TAdvDocument;

IMPLEMENT_DYNAMIC(DBTAdvMoviment, DBTSlave)

DBTAdvMoviment::DBTAdvMoviment(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TAdvDocument), document, "PubblicitaClient") {}

TAdvDocument* DBTAdvMoviment::GetLink() const {
    return RecordAs<TAdvDocument>("DBTAdvMoviment::GetLink");
}

erp::TSaleDoc* DBTAdvMoviment::GetHeader() const {
    return dynamic_cast<erp::TSaleDoc*>(GetMasterRecord());
}

void DBTAdvMoviment::OnDefineQuery() {
    TAdvDocument* link = GetLink();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(link->Document_Id, "P1");
    m_pTable->AddSortColumn(link->Document_Id);
    m_pTable->AddFilterParam(link->DocType, "P2");
    m_pTable->AddSortColumn(link->DocType);
}

void DBTAdvMoviment::OnPrepareQuery() {
    const erp::TSaleDoc* header = GetHeader();
    // Without a header the id is empty and the type is the row's own.
    m_pTable->SetParamValue("P1", header ? header->SaleDocId : DataLng());
    m_pTable->SetParamValue("P2", header ? header->DocumentType : GetLink()->DocType);
}

// Date and number are copied along with the key, so they follow the document; Material_Id is not
// touched here.
void DBTAdvMoviment::OnPreparePrimaryKey() {
    TAdvDocument* link = GetLink();
    const erp::TSaleDoc* header = GetHeader();
    if (!link || !header) return;
    link->Document_Id = header->SaleDocId;
    link->DocDate = header->DocumentDate;
    link->DocType = header->DocumentType;
    link->DocNo = header->DocNo;
}

}  // namespace pactsaleshooks
