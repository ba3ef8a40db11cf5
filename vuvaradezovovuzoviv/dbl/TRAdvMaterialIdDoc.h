/*
 * Declares the reader that leads from a sales document's id to its movement header.
 */
#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"

// A forward declaration is enough here, as the class is used through a pointer.
class CAbstractFormDoc;

namespace pacttables {

// The advertising-material movement of a host sales document.
class TB_EXPORT TRAdvMaterialIdDoc : public TableReader {
    DECLARE_DYNAMIC(TRAdvMaterialIdDoc)
public:
    explicit TRAdvMaterialIdDoc(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataLng& documentId);
    TAdvMaterialHead* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Carries the id from FindRecord to the query hooks.
    DataLng m_DocumentId;
};

}  // namespace pacttables
