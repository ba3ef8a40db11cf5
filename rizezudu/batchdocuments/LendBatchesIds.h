#pragma once
// Form and control ids of the loan batches.

namespace lendbatches {

inline constexpr unsigned IDD_RICOSTRUZIONE_RIZEZUDU = 41700;

inline constexpr unsigned IDC_RICOSTRUZIONE_SELECTION = 41702;
inline constexpr unsigned IDC_RICOSTRUZIONE_ALL = 41703;
inline constexpr unsigned IDC_RICOSTRUZIONE_CLIENTE_INIZIO = 41704;
inline constexpr unsigned IDC_RICOSTRUZIONE_CLIENTE_FINE = 41705;
inline constexpr unsigned IDC_RICOSTRUZIONE_DATA_INIZIO = 41706;
inline constexpr unsigned IDC_RICOSTRUZIONE_DATA_FINE = 41707;
inline constexpr unsigned IDC_RICOSTRUZIONE_CLIENTE_INIZIO_NAME = 41708;
inline constexpr unsigned IDC_RICOSTRUZIONE_CLIENTE_FINE_NAME = 41709;
inline constexpr unsigned IDC_RICOSTRUZIONE_SEL_ARTICOLI = 41710;
inline constexpr unsigned IDC_RICOSTRUZIONE_TUTTI_ARTICOLI = 41711;
inline constexpr unsigned IDC_RICOSTRUZIONE_ARTICOLO_INIZIO = 41712;
inline constexpr unsigned IDC_RICOSTRUZIONE_ARTICOLO_FINE = 41713;
inline constexpr unsigned IDC_RICOSTRUZIONE_ARTICOLO_INIZIO_DESCR = 41714;
inline constexpr unsigned IDC_RICOSTRUZIONE_ARTICOLO_FINE_DESCR = 41715;
inline constexpr unsigned IDC_RICOSTRUZIONE_MOVEMENTS = 41716;
inline constexpr unsigned IDC_RICOSTRUZIONE_CONTRACTS = 41717;

}  // namespace lendbatches

namespace lendbatches {

inline constexpr unsigned IDD_RICOSTRUZIONE_ID = 41720;
inline constexpr unsigned IDC_RICOSTRUZIONE_ID_MODIFICATI = 41701;

}  // namespace lendbatches
