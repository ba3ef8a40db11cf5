#pragma once
// "GeneraMovimentiPubblicita": the advertising movements of the invoices, accompanying
// invoices, credit notes and receipts of a period that have none, made by the code their
// saves post them with; a movement a person keeps by hand is left as it is. One transaction: a
// movement that cannot be made stores nothing of the run.
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCustSupp;
class TSaleDoc;
}  // namespace erp
namespace pacttables {
class TAdvDocument;
}  // namespace pacttables

namespace pactbatches {

class TB_EXPORT BDGeneraMovimentiPubblicita : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDGeneraMovimentiPubblicita)
public:
    BDGeneraMovimentiPubblicita();

    DataDate StartDate;
    DataDate Endingdate;
    DataBool CliTutti{true};
    DataBool CliSelezione;
    DataStr CustStart;
    DataStr CustEnd;
    DataDate DocumentDateCorrente;
    DataStr CliForDocCorrente;
    DataInt RigaDocCorrente;
    DataInt TotaleMovimentiCreati;
    // Documents passed over because their movement exists already (made, or kept by hand).
    DataInt TotaleMovimentiGiaPresenti;

    erp::HKLCustSupp* GetHKLCustStart() const { return m_pHKLCustStart; }
    erp::HKLCustSupp* GetHKLCustEnd() const { return m_pHKLCustEnd; }

    void Inizialize();
    bool CheckSelections();
    void OnCustSellChanged();
    void OnFromCustomerChanged();

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    void DisableControlsForBatch();
    // The document's movement, when it has advertising lines; false with the reason when it
    // cannot be made.
    bool Genera(const erp::TSaleDoc& header, std::string& failure);
    bool LinkRow(const erp::TSaleDoc& header, pacttables::TAdvDocument& link);
    void LeaveKept(const erp::TSaleDoc& header, long kept);

    erp::HKLCustSupp* m_pHKLCustStart = nullptr;
    erp::HKLCustSupp* m_pHKLCustEnd = nullptr;
};

}  // namespace pactbatches
