#pragma once
// The automation interface of the advertising-material movement, through which the sales
// hooks and the generation batch build a movement without a window.
#include <string>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace pacttables {
class TAdvMaterialDetail;
class TAdvMaterialHead;
}  // namespace pacttables

namespace pactparts {

class TB_EXPORT ADMAdvMovimentObj : public ADMObj {
public:
    static constexpr const char* admADMAdvMovimentObj = "ADMAdvMovimentObj";

    ADMAdvMovimentObj();
    ADMAdvMovimentObj(const ADMAdvMovimentObj& other);
    ADMAdvMovimentObj& operator=(const ADMAdvMovimentObj& other);
    ~ADMAdvMovimentObj() override;

    virtual const char* GetADMClass() const { return admADMAdvMovimentObj; }
    bool IsADMClass(const std::string& admClass) const override;

    virtual ADMObj* GetADM() = 0;
    // The movement header: a caller sets Material_Id before ADMEditDocument or
    // ADMFetchDocument; a new movement keeps an id the caller gives.
    virtual pacttables::TAdvMaterialHead* GetHeader() const = 0;
    // Lines by position (0-based); null out of range.
    virtual pacttables::TAdvMaterialDetail* GetDetail(int row) const = 0;
    // A line at the end, to be stored, with the header's keys.
    virtual pacttables::TAdvMaterialDetail* AddaLine() = 0;
    // The line's credit by its item's category bands.
    virtual void DoImpostaMaturato(pacttables::TAdvMaterialDetail* line) = 0;
    virtual DBTSlaveBuffered* GetDBTDetail() const = 0;

    // Kept for the callers that drive the document; the document does not use it.
    DataEnum m_Value;
};

}  // namespace pactparts
