#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace hubparts {

constexpr UINT IDC_STORAGE_VUOTI_ITEM = 41227;
constexpr UINT IDC_STORAGE_VUOTI_INVENTORY = 41228;
constexpr UINT IDC_STORAGE_VUOTI_DELIVERED = 41229;
constexpr UINT IDC_STORAGE_VUOTI_RETURNED = 41230;
constexpr UINT IDC_STORAGE_VUOTI_BALANCE = 41231;
constexpr UINT IDC_STORAGE_VUOTI_DESCRIPTION = 41232;
constexpr UINT IDC_STORAGE_VUOTI_STORAGE = 41233;
constexpr UINT IDC_STORAGE_VUOTI_SPECIFICATOR = 41234;

// The empties stock list, display only. Storage and specificator are shown only where the
// empties are kept by branch storage.
class TB_EXPORT CStorageVuotiBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CStorageVuotiBodyEdit)
public:
    CStorageVuotiBodyEdit();

    void Customize() override;
};

}  // namespace hubparts
