#pragma once
// The excise price of a sales-side line: the net value of the goods per unit, the sale price
// with excise and the item's other charges per unit, and the line's total with excise.
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace hubparts {

class TB_EXPORT LineExcisePrice {
public:
    explicit LineExcisePrice(CAbstractFormDoc* document);

    // 0, and nothing written, for a line that is not calculated or an item without excise.
    DataMon Calculate(const DataStr& item, const DataStr& priceList, const DataEnum& lineType,
                      const DataInt& packs, const DataQty& quantity, const DataMon& unitValue,
                      const DataStr& discountFormula, const DataStr& lineUoM, DataMon& netGoods,
                      DataMon& netPrice, DataMon& salePrice, DataMon& inlandDuty,
                      const DataMon& markState, const DataMon& transport, const DataMon& conai);

private:
    double UnitFactor(const DataStr& item, const DataStr& lineUoM);
    // Whether the item's price in the list on the application date includes the excise.
    bool IsExciseInList(const DataStr& item, const DataStr& priceList);

    CAbstractFormDoc* m_pDocument;
};

}  // namespace hubparts
