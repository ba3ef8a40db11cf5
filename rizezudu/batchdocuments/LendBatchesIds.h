/*
 * Numbers the forms, pages, commands and controls of the loan batches as compile-time constants,
 * so that they can serve as case labels. The blocks are kept apart by range: the first rebuild
 * form starts at 41700, and the second one and the sale wizard follow from 41800. Of the chart and
 * its detail only the controls lie in the range between; their forms and commands are numbered
 * 28196 to 28203.
 */
#pragma once
// Form and control ids of the loan batches; the workload chart and its detail keep 41718 to
// 41799.

namespace lendbatches {

inline constexpr unsigned IDD_RICOSTRUZIONE_RIZEZUDU = 41700;

// The controls of form 41700 run from here to 41717. The number skipped, 41701, is not free:
// IDC_RICOSTRUZIONE_ID_MODIFICATI has it.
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

// The technicians' workload chart: its form, tabs, toolbar commands and controls.
inline constexpr unsigned IDD_WCCHART_MANAGER = 28197;
inline constexpr unsigned IDD_WCCHART_SELECTION = 28198;
inline constexpr unsigned IDD_WCCHART_CHART = 28199;
// The commands come after the form and its pages, outside the range kept for the controls.
inline constexpr unsigned ID_WCCHART_ZOOM_PLUS = 28201;
inline constexpr unsigned ID_WCCHART_ZOOM_MINUS = 28202;
inline constexpr unsigned ID_WCCHART_SHOW_DETAIL = 28203;
// The chart's controls take 41719 to 41730; 41718 and 41727 have no constant here.
inline constexpr unsigned IDC_WCCHART_FROM_DATE = 41719;
inline constexpr unsigned IDC_WCCHART_TO_DATE = 41720;
inline constexpr unsigned IDC_WCCHART_ALL_TECHNICIAN = 41721;
inline constexpr unsigned IDC_WCCHART_SELECTION_TECHNICIAN = 41722;
inline constexpr unsigned IDC_WCCHART_FROM_TECHNICIAN = 41723;
inline constexpr unsigned IDC_WCCHART_TO_TECHNICIAN = 41724;
inline constexpr unsigned IDC_WCCHART_TABBER = 41725;
inline constexpr unsigned IDC_WCCHART_PROCESSING = 41726;
inline constexpr unsigned IDC_WCCHART_REFRESH = 41728;
inline constexpr unsigned IDC_WCCHART_GRID_STEP = 41729;
inline constexpr unsigned IDC_WCCHART_CHART = 41730;

// The technician load detail.
inline constexpr unsigned IDD_LOAD_INFO_TECHNICIANS = 28196;
// The detail carries on from the chart's 41730. Its ten columns, one for each field of
// TEnhLoadInfoTechnicians, are split into 41732 to 41736 and 41744 to 41748, so their ids cannot
// be walked as one run.
inline constexpr unsigned IDC_LIT_BODY = 41731;
inline constexpr unsigned IDC_LIT_COL_DATE = 41732;
inline constexpr unsigned IDC_LIT_COL_STARTING_HOUR = 41733;
inline constexpr unsigned IDC_LIT_COL_ENDING_HOUR = 41734;
inline constexpr unsigned IDC_LIT_COL_INTERVENTION = 41735;
inline constexpr unsigned IDC_LIT_COL_DESCRI_INTERVENTION = 41736;
// The six header values of the detail fill 41738 to 41743, between the two groups of columns.
inline constexpr unsigned IDC_LIT_TECHNICIAN = 41738;
inline constexpr unsigned IDC_LIT_TECHNICIAN_NAME = 41739;
inline constexpr unsigned IDC_LIT_FROM_DATE = 41740;
inline constexpr unsigned IDC_LIT_TO_DATE = 41741;
inline constexpr unsigned IDC_LIT_DISPLAY_TYPE = 41742;
inline constexpr unsigned IDC_LIT_TOTAL_HOURS = 41743;
inline constexpr unsigned IDC_LIT_COL_CUSTOMER = 41744;
inline constexpr unsigned IDC_LIT_COL_COMP_NAME = 41745;
inline constexpr unsigned IDC_LIT_COL_BRANCH = 41746;
inline constexpr unsigned IDC_LIT_COL_ITEM = 41747;
inline constexpr unsigned IDC_LIT_COL_DESCRIPTION = 41748;

// The first number past the chart's range, which ends at 41799.
inline constexpr unsigned IDD_RICOSTRUZIONE_ID = 41800;
inline constexpr unsigned IDC_RICOSTRUZIONE_ID_MODIFICATI = 41701;

inline constexpr unsigned IDD_WIZARD_RIZEZUDU = 41801;
// The three page ids must differ: CWizardRizezuduView::PageCaption switches on them, and equal
// case labels do not compile.
inline constexpr unsigned IDD_WR_SELECTIONS_PAGE = 41802;
inline constexpr unsigned IDD_WR_GOODS_PAGE = 41803;
inline constexpr unsigned IDD_WR_SALES_PAGE = 41804;
inline constexpr unsigned IDC_WR_CLIENTE = 41805;
inline constexpr unsigned IDC_WR_COMPNAME = 41806;
inline constexpr unsigned IDC_WR_SEDE = 41807;
inline constexpr unsigned IDC_WR_BRANCH_COMPNAME = 41808;
inline constexpr unsigned IDC_WR_GRID = 41809;
inline constexpr unsigned IDC_WR_EMETTI = 41810;
inline constexpr unsigned IDC_WR_MOVIMENTA = 41811;
inline constexpr unsigned IDC_WR_STAMPA = 41812;
// The column ids, 41813 to 41821, follow the order in which CWizardRizezuduBodyEdit::Customize
// adds the columns.
inline constexpr unsigned IDC_WR_COL_SEL = 41813;
inline constexpr unsigned IDC_WR_COL_AZIONE = 41814;
inline constexpr unsigned IDC_WR_COL_ARTICOLO = 41815;
inline constexpr unsigned IDC_WR_COL_DESCRIZIONE = 41816;
inline constexpr unsigned IDC_WR_COL_IDNUMBER = 41817;
inline constexpr unsigned IDC_WR_COL_QTY = 41818;
inline constexpr unsigned IDC_WR_COL_DATA = 41819;
inline constexpr unsigned IDC_WR_COL_ENTRYNOTES = 41820;
inline constexpr unsigned IDC_WR_COL_NOTE = 41821;

}  // namespace lendbatches
