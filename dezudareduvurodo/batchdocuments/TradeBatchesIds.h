/*
 * Gives the batches one common set of numbers, through which views, pages, grids and toolbars
 * refer to the same resource. Dialogs and the toolbar command lie in the 28200s. Controls start at
 * 43001, with a separate hundred for each procedure. Every value is distinct and must stay so
 * within a dialog.
 */
#pragma once
// Resource ids of the commercial plan batches: their views, pages, grids, controls and
// commands.
#include "tbgenlib/WinDefs.h"

namespace tradebatches {

inline constexpr UINT IDD_COPIA_PIANO = 28228;
inline constexpr UINT IDD_INIT_LOTS = 28229;
inline constexpr UINT IDD_MOD_SCONTO_COMM = 28230;
// A command, not a dialog, though it is numbered among them; the wizard frame's toolbar button
// sends it.
inline constexpr UINT ID_SEL_DESEL = 28236;
inline constexpr UINT IDD_WIZARD_COMM_PLAN = 28240;
// The page ids are used by the dialog constructors, by the view's page list and by its captions.
inline constexpr UINT IDD_WCP_SELECTIONS_PAGE = 28241;
inline constexpr UINT IDD_WCP_CHOOSE_ITEMS_PAGE = 28242;
inline constexpr UINT IDD_WCP_ITEMS_LIST_PAGE = 28243;
inline constexpr UINT IDD_WCP_COMM_PLAN_PAGE = 28244;

// The wizard, page 1.
inline constexpr UINT IDC_WCP_INVOICE = 43001, IDC_WCP_ADMIN = 43002, IDC_WCP_COMM = 43003;
inline constexpr UINT IDC_WCP_YEAR = 43004, IDC_WCP_START = 43005, IDC_WCP_END = 43006;
inline constexpr UINT IDC_WCP_SUPPLIER = 43007, IDC_WCP_COMPNAME = 43008;
inline constexpr UINT IDC_WCP_MODIFY = 43009, IDC_WCP_COPY = 43010;
// Pages 2 to 4.
inline constexpr UINT IDC_WCP_TEXT = 43011;
inline constexpr UINT IDC_WCP_ITEMS_GRID = 43020;
// Columns are numbered straight after their grid: grid 43020, columns 43021 to 43026.
inline constexpr UINT IDC_WCP_COL_SEL = 43021, IDC_WCP_COL_ITEM = 43022, IDC_WCP_COL_DESCRI = 43023,
                      IDC_WCP_COL_PLAN = 43024, IDC_WCP_COL_OLD_PLAN = 43025,
                      IDC_WCP_COL_PROGR = 43026;
inline constexpr UINT IDC_WCP_PLAN_GRID = 43030;
// The same pattern holds here: grid 43030, columns 43031 to 43035.
inline constexpr UINT IDC_WCP_COL_DESCRIPTION = 43031, IDC_WCP_COL_TYPE = 43032,
                      IDC_WCP_COL_VALUE = 43033, IDC_WCP_COL_START = 43034, IDC_WCP_COL_END = 43035;

// The plan copy.
inline constexpr UINT IDC_CP_PLAN_DATE = 43101, IDC_CP_ALL = 43102, IDC_CP_SEL = 43103;
inline constexpr UINT IDC_CP_FROM = 43104, IDC_CP_FROM_NAME = 43105, IDC_CP_TO = 43106,
                      IDC_CP_TO_NAME = 43107;
inline constexpr UINT IDC_CP_DA_DATA = 43108, IDC_CP_A_DATA = 43109;

// The inventory lot initialisation.
inline constexpr UINT IDC_IL_LOTTO = 43201, IDC_IL_DESCR = 43202, IDC_IL_DEPOSITO = 43203,
                      IDC_IL_GENERA = 43204, IDC_IL_GRID = 43205;
inline constexpr UINT IDC_IL_COL_SEL = 43206, IDC_IL_COL_ITEM = 43207, IDC_IL_COL_DESCRI = 43208,
                      IDC_IL_COL_QTY = 43209;

// The re-valuation of commercial discounts.
inline constexpr UINT IDC_MSC_FORNITORE = 43301, IDC_MSC_COMPNAME = 43302, IDC_MSC_DA_DATA = 43303,
                      IDC_MSC_A_DATA = 43304;

}  // namespace tradebatches
