#pragma once
// Dialogs and controls of the excise data on inventory reasons and inventory entries.
#include "tbgenlib/WinDefs.h"

namespace excisestockhooks {

constexpr UINT IDD_CAUSALI_ACCISE = 28193;
constexpr UINT IDC_CREATE_DEBT = 41683;
constexpr UINT IDC_USE_REGISTER = 41685;
constexpr UINT IDC_REGISTER_CHARGE = 41686;
constexpr UINT IDC_REGISTER_DISCHARGE = 41687;
constexpr UINT IDC_REGISTER_TYPE = 41688;
constexpr UINT IDC_MOVEMENT_REASON = 41689;
constexpr UINT IDC_REGISTER_DESCRIPTION = 41690;
constexpr UINT IDC_MOVEMENT_DESCRIPTION = 41691;
constexpr UINT IDC_STRIP_REASON = 41692;
constexpr UINT IDC_STRIP_DESCRIPTION = 41693;
constexpr UINT IDC_REGISTER_INVENTORY = 41694;
constexpr UINT IDC_VERBAL_DOC = 41695;
constexpr UINT IDC_VERBAL_DESCRIPTION = 41696;
constexpr UINT IDC_DISCHARGE_DOC = 41697;
constexpr UINT IDC_DISCHARGE_DOC_DESCRIPTION = 41698;
constexpr UINT IDC_DISCHARGE_REASON = 41699;
constexpr UINT IDC_DISCHARGE_REASON_DESCRIPTION = 41700;

// On the inventory entry: the record document and its description; the stamp columns.
constexpr UINT IDC_DOCUMENT_TYPE_LABEL = 41676;
constexpr UINT IDC_DOCUMENT_TYPE_DESCRIPTION = 41677;
constexpr UINT IDC_DOCUMENT_TYPE = 41678;
constexpr UINT IDC_STRIP_SERIES = 41679;
constexpr UINT IDC_FROM_STRIP = 41680;
constexpr UINT IDC_TO_STRIP = 41681;
constexpr UINT IDC_REGISTER_LINE = 41682;

// The host's controls of the entry: its reason, its document number and the one after it.
constexpr UINT IDC_HOST_ENTRY_REASON = 7834;
constexpr UINT IDC_HOST_ENTRY_DOCNO = 7838;
constexpr UINT IDC_HOST_ENTRY_NEXT = 7839;

}  // namespace excisestockhooks
