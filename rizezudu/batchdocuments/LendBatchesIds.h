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

namespace lendbatches {

inline constexpr unsigned IDD_WIZARD_RIZEZUDU = 41730;
inline constexpr unsigned IDD_WR_SELECTIONS_PAGE = 41731;
inline constexpr unsigned IDD_WR_GOODS_PAGE = 41732;
inline constexpr unsigned IDD_WR_SALES_PAGE = 41733;
inline constexpr unsigned IDC_WR_CLIENTE = 41734;
inline constexpr unsigned IDC_WR_COMPNAME = 41735;
inline constexpr unsigned IDC_WR_SEDE = 41736;
inline constexpr unsigned IDC_WR_BRANCH_COMPNAME = 41737;
inline constexpr unsigned IDC_WR_GRID = 41738;
inline constexpr unsigned IDC_WR_EMETTI = 41739;
inline constexpr unsigned IDC_WR_MOVIMENTA = 41740;
inline constexpr unsigned IDC_WR_STAMPA = 41741;
inline constexpr unsigned IDC_WR_COL_SEL = 41742;
inline constexpr unsigned IDC_WR_COL_AZIONE = 41743;
inline constexpr unsigned IDC_WR_COL_ARTICOLO = 41744;
inline constexpr unsigned IDC_WR_COL_DESCRIZIONE = 41745;
inline constexpr unsigned IDC_WR_COL_IDNUMBER = 41746;
inline constexpr unsigned IDC_WR_COL_QTY = 41747;
inline constexpr unsigned IDC_WR_COL_DATA = 41748;
inline constexpr unsigned IDC_WR_COL_ENTRYNOTES = 41749;
inline constexpr unsigned IDC_WR_COL_NOTE = 41750;

}  // namespace lendbatches
