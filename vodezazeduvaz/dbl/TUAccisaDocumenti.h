#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

class CBaseDocument;
class CMessages;

namespace cratestables {

// One excise line of a purchase document, by document id, line and document type, read
// without a lock.
class TB_EXPORT TUAccisaDocumenti : public TableUpdater {
    DECLARE_DYNAMIC(TUAccisaDocumenti)
public:
    explicit TUAccisaDocumenti(CBaseDocument* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataLng& documentId, const DataInt& line, const DataEnum& docType);
    TAccisaDocumenti* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_Document_Id;
    DataInt m_Line;
    DataEnum m_DocType;
};

}  // namespace cratestables
