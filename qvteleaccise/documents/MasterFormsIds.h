#pragma once
// Dialog and control ids of the excise master documents' windows (parameters, registers,
// reasons, periods, corrections).
#include "tbgenlib/WinDefs.h"

namespace exciseforms {

// Parameters ("LogisticaDefault").
inline constexpr UINT IDD_TELEACCISE_DEFAULT = 28192;
inline constexpr UINT IDC_TA_BRANCH_PROGRESSIVE = 41660;
inline constexpr UINT IDC_TA_OFFICE_CODE = 41663;
inline constexpr UINT IDC_TA_CODE_UA = 41664;
inline constexpr UINT IDC_TA_MONTHLY_EXPORT = 41665;
inline constexpr UINT IDC_TA_PATH_FILE = 41666;
inline constexpr UINT IDC_TA_SFOGLIA = 41667;
inline constexpr UINT IDC_TA_DUTY_REPOSITORY = 41668;
inline constexpr UINT IDC_TA_HYDRATE_UM = 41669;
inline constexpr UINT IDC_TA_HYDRATE_DESCRIPTION = 41670;
inline constexpr UINT IDC_TA_ANHYDROUS_UM = 41671;
inline constexpr UINT IDC_TA_ANHYDROUS_DESCRIPTION = 41672;
inline constexpr UINT IDC_TA_BRANCH_GUARANTEE = 41673;
inline constexpr UINT IDC_TA_CO_GUARANTOR = 41674;
inline constexpr UINT IDC_TA_FISCAL_CODE = 41675;
// The host's path-control style flag the export folder's control carries.
inline constexpr DWORD kPathEditStyle = 0x100;

// Registers and their yearly protocols.
inline constexpr UINT IDD_PROTOCOLLI_REGISTRI = 28190;
inline constexpr UINT IDC_REG_REGISTER_TYPE = 41632;
inline constexpr UINT IDC_REG_DESCRIPTION = 41633;
inline constexpr UINT IDC_REG_PROTOCOLLI_BODY = 41634;
inline constexpr UINT IDC_REG_PROTOCOL_NO = 41635;
inline constexpr UINT IDC_REG_FISCAL_YEAR = 41636;
inline constexpr UINT IDC_REG_FISCAL_POSITION = 41637;
inline constexpr UINT IDC_REG_REGISTER_LINE = 41638;
inline constexpr UINT IDC_REG_PERC_GUARANTEE = 41639;
inline constexpr UINT IDC_REG_REGISTER_REF = 41640;

// Reasons: the twins differ only in their dialog and control ids.
struct CausaliIds {
    UINT dialog, reason, description, discharge, isInternal, isExternal;
};
inline constexpr CausaliIds kCausaliMovimentazioneIds{28172, 41472, 41473, 41469, 41470, 41471};
inline constexpr CausaliIds kCausaliContrassegniIds{28171, 41467, 41468, 41464, 41465, 41466};

// Periods.
inline constexpr UINT IDD_PERIODI = 28189;
inline constexpr UINT IDC_PER_PERIOD = 41630;
inline constexpr UINT IDC_PER_DESCRIPTION = 41631;

// Voluntary corrections.
inline constexpr UINT IDD_RAVVEDIMENTI = 28191;
inline constexpr UINT IDC_RAV_REFORMATION_DATE = 41642;
inline constexpr UINT IDC_RAV_RETTIFICA = 41643;  // named by the command map; the form has none
inline constexpr UINT IDC_RAV_TRIBUTES_AMOUNT = 41644;
inline constexpr UINT IDC_RAV_LEAST_SANCTION = 41645;
inline constexpr UINT IDC_RAV_REDUCTION_PERC = 41646;
inline constexpr UINT IDC_RAV_SANCTION_AMOUNT = 41647;
inline constexpr UINT IDC_RAV_LEGAL_RATE = 41648;
inline constexpr UINT IDC_RAV_ARREAR_DAYS = 41649;
inline constexpr UINT IDC_RAV_TRIBUTE_DESCRIPTION = 41650;
inline constexpr UINT IDC_RAV_INTEREST_ON_ARREARS = 41651;
inline constexpr UINT IDC_RAV_TRIBUTE_CHARGES = 41652;
inline constexpr UINT IDC_RAV_NOTES = 41653;
inline constexpr UINT IDC_RAV_PERIOD_DESCRIPTION = 41654;
inline constexpr UINT IDC_RAV_PERIOD = 41655;
inline constexpr UINT IDC_RAV_FISCAL_YEAR = 41656;
inline constexpr UINT IDC_RAV_REFERENCE_DATE = 41657;

}  // namespace exciseforms
