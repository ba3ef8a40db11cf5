#pragma once
// Opens, for a customer, a new host sales document of the kind active for that customer,
// with the customer already set, and closes itself: the document opened is the user's.
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class ADMObj;

namespace hubtables {
class HKLDocAttivi;
}

namespace hubbatches {

class TB_EXPORT BDActiveDoc : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDActiveDoc)
public:
    BDActiveDoc();

    DataStr& GetCustomer() { return m_Customer; }
    hubtables::HKLDocAttivi* GetHKLDocAttivi() const { return m_pHKLDocAttivi; }
    // The document the last run opened; null before (it belongs to the user afterwards).
    ADMObj* GetOpenedDocument() const { return m_pADM; }

protected:
    void OnBatchExecute() override;
    bool OnAttachData() override;

private:
    bool GetNameSpace();
    bool RunADM();
    void ChiudiBatch();
    // Says why the run opens nothing, and fails it.
    void Refuse(const std::string& text);

    const char* m_pNameSpace = nullptr;
    ADMObj* m_pADM = nullptr;
    hubtables::HKLDocAttivi* m_pHKLDocAttivi = nullptr;
    DataStr m_Customer;
};

}  // namespace hubbatches
