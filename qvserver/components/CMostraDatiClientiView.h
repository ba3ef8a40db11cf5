#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CParsedDialog.h"

namespace hubparts {

constexpr UINT IDD_DATI_CLIENTE = 28145;
constexpr UINT IDC_DATI_CLIENTE_SALDO = 41223;
constexpr UINT IDC_DATI_CLIENTE_NOTE = 41224;

// The customer's accounting balance and notes, display only, over the values the caller
// computed; the dialog changes neither.
class TB_EXPORT CMostraDatiClientiView : public CParsedDialog {
    DECLARE_DYNAMIC(CMostraDatiClientiView)
public:
    CMostraDatiClientiView(DataMon& saldo, DataStr& note);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    DataMon& m_Saldo;
    DataStr& m_Note;
};

}  // namespace hubparts
