/*
 * Numbers the customs export dialog and its controls, so that BuildDataControlLinks can pair each
 * control with a field.
 */
#pragma once
#include "tbgenlib/WinDefs.h"

namespace excisebatches {

inline constexpr UINT IDD_EXPORT_DOGANA = 28169;

// Each control needs a number of its own, equal to the one in the dialog template, or a link would
// miss its control. They run without a gap from 41701 to 41723.
inline constexpr UINT IDC_EXPORT_DATA = 41701;
inline constexpr UINT IDC_EXPORT_PERIODO = 41702;
inline constexpr UINT IDC_EXPORT_TIPO = 41703;
inline constexpr UINT IDC_EXPORT_FLUSSO = 41704;
inline constexpr UINT IDC_EXPORT_RETTIFICA = 41705;
inline constexpr UINT IDC_EXPORT_INSERIMENTO = 41706;
inline constexpr UINT IDC_EXPORT_AMBIENTE_PROVA = 41707;
inline constexpr UINT IDC_EXPORT_ONLY_GIACENZA = 41708;
inline constexpr UINT IDC_EXPORT_DATA_GIACENZA = 41709;
// The combo in which the period is chosen; IDC_EXPORT_PERIODI shows that period's description, and
// IDC_EXPORT_PERIODO the document's separate ExpoPeriod text.
inline constexpr UINT IDC_EXPORT_PERIODO_RIF = 41710;
inline constexpr UINT IDC_EXPORT_PERIODI = 41711;
inline constexpr UINT IDC_EXPORT_ANNO_RIF = 41712;
inline constexpr UINT IDC_EXPORT_NOTE = 41713;
inline constexpr UINT IDC_EXPORT_MESSAGGI = 41714;
inline constexpr UINT IDC_EXPORT_RECORD_C = 41715;
inline constexpr UINT IDC_EXPORT_RECORD_E = 41716;
inline constexpr UINT IDC_EXPORT_RECORD_G = 41717;
inline constexpr UINT IDC_EXPORT_RECORD_R = 41718;
inline constexpr UINT IDC_EXPORT_RECORD_C_RET = 41719;
inline constexpr UINT IDC_EXPORT_RECORD_E_RET = 41720;
inline constexpr UINT IDC_EXPORT_RECORD_G_RET = 41721;
inline constexpr UINT IDC_EXPORT_RECORD_R_RET = 41722;
inline constexpr UINT IDC_EXPORT_TOTALI = 41723;

}  // namespace excisebatches
