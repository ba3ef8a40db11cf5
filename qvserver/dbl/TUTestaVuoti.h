#pragma once
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace hubtables {

// The empties grid header of a host document, by document id and type.
class TB_EXPORT TUTestaVuoti : public TableUpdater {
    DECLARE_DYNAMIC(TUTestaVuoti)
public:
    explicit TUTestaVuoti(CBaseDocument* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataLng& documentId, const DataEnum& docType, bool lock);
    TGrigliaVuoti* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_Document_Id;
    DataEnum m_DocType;
};

}  // namespace hubtables
