/*
 * Finds the control's picture among the library's bitmaps by the id last given to SetBitmap.
 */
#include "roviradavorov/batchdocuments/CLegendPicture.h"

#include "tbgenlib/LibraryBitmaps.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CLegendPicture, CParsedCtrl)

std::span<const unsigned char> CLegendPicture::GetPicture() const {
    return LibraryBitmaps::Find(TB_LIBRARY_NAMESPACE, m_nBitmap);
}

}  // namespace haulbatches
