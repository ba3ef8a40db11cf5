#pragma once
// The follow-up operation of a sales document's save that posts its empties movements.
#include <string>

#include "tbges/CUpdateMngObject.h"

namespace hubparts::testgrid {

constexpr const char* kMovimentiVuoti = "Movimenti Vuoti";

class CMovimentiVuotiUpdateMng : public CUpdateMngObject {
    DECLARE_DYNAMIC(CMovimentiVuotiUpdateMng)
public:
    std::string GetDocumentTag() const override { return kMovimentiVuoti; }
    void SetOperations() override;
    // Ticked and enabled for the save under way.
    bool IsToPost() const;
};

}  // namespace hubparts::testgrid
