#pragma once
// Command, dialog and control ids of the e-AD's window that code refers to by name; the
// window's tables give the other control ids where they are linked.
#include "tbgenlib/WinDefs.h"

namespace exciseforms {

// Toolbar commands, shared by the frame and the document's command map.
inline constexpr UINT ID_DAA_IMPORTA = 28187;
inline constexpr UINT ID_DAA_ESPORTA = 28188;

// The view and its tab manager.
inline constexpr UINT IDD_DAA_ELETTRONICO = 28173;
inline constexpr UINT IDC_DAA_TABMANAGER = 41474;
inline constexpr UINT IDC_DAA_PROGRESSIVO = 41485;

// The pages, in the order of their dialog ids.
inline constexpr UINT IDD_DAA_SPEDIZIONE = 28174;
inline constexpr UINT IDD_DAA_DAU = 28175;
inline constexpr UINT IDD_DAA_DETTAGLIO = 28176;
inline constexpr UINT IDD_DAA_DESTINAZIONE = 28177;
inline constexpr UINT IDD_DAA_GARANZIE = 28178;
inline constexpr UINT IDD_DAA_TRASPORTO = 28179;
inline constexpr UINT IDD_DAA_TRASPORTO_DETTAGLIO = 28180;
inline constexpr UINT IDD_DAA_IMBALLAGGI = 28181;
inline constexpr UINT IDD_DAA_VINO = 28182;
inline constexpr UINT IDD_DAA_TRATTAMENTI = 28183;
inline constexpr UINT IDD_DAA_CERTIFICATI = 28184;
inline constexpr UINT IDD_DAA_NOTA_RICEVIMENTO = 28185;
inline constexpr UINT IDD_DAA_MOTIVI = 28186;

// Grids.
inline constexpr UINT IDC_DAA_TRASPORTO_DETTAGLIO_BODY = 41475;
inline constexpr UINT IDC_DAA_DAU_BODY = 41476;
inline constexpr UINT IDC_DAA_DETTAGLIO_BODY = 41477;
inline constexpr UINT IDC_DAA_IMBALLAGGI_BODY = 41478;
inline constexpr UINT IDC_DAA_TRATTAMENTI_BODY = 41479;
inline constexpr UINT IDC_DAA_CERTIFICATI_BODY = 41480;
inline constexpr UINT IDC_DAA_MOTIVI_BODY = 41536;

// Controls whose changes the window handles.
inline constexpr UINT IDC_DAA_ESITO_RICEZIONE = 41538;
inline constexpr UINT IDC_DAA_CPA = 41505;
inline constexpr UINT IDC_DAA_TRATTAMENTO = 41528;
inline constexpr UINT IDC_DAA_CODICE_MOTIVO = 41533;

}  // namespace exciseforms
