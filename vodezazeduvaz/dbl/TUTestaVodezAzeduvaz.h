#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"

class CBaseDocument;
class CMessages;

namespace cratestables {

// The empties grid header of a host purchase document, by document id and type.
class TB_EXPORT TUTestaVodezAzeduvaz : public TableUpdater {
    DECLARE_DYNAMIC(TUTestaVodezAzeduvaz)
public:
    explicit TUTestaVodezAzeduvaz(CBaseDocument* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataLng& documentId, const DataEnum& docType, bool lock);
    TGrigliaVuotiAcq* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_Document_Id;
    DataEnum m_DocType;
};

}  // namespace cratestables
