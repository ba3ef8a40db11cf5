#pragma once
// A legend of the order grid: a picture of the library's (the swatch of a row colour) beside
// its text, which is the control's value. Display only.
#include <span>

#include "tbgeneric/Export.h"
#include "tbgenlib/CParsedCtrl.h"

namespace haulbatches {

class TB_EXPORT CLegendPicture : public CParsedCtrl {
    DECLARE_DYNCREATE(CLegendPicture)
public:
    CLegendPicture() : CParsedCtrl(DataType::String, false) {}

    void SetBitmap(UINT id) { m_nBitmap = id; }
    UINT GetBitmap() const { return m_nBitmap; }
    // The picture's data: empty when the library does not carry it.
    std::span<const unsigned char> GetPicture() const;

private:
    UINT m_nBitmap = 0;
};

}  // namespace haulbatches
