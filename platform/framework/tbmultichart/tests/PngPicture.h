#pragma once
// A PNG read back for the tests: its size and the colour of a pixel.
#include <cairo.h>

#include <filesystem>
#include <memory>

#include "tbgenlib/WinDefs.h"

class PngPicture {
public:
    explicit PngPicture(const std::filesystem::path& file)
        : m_Surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy) {
        cairo_surface_flush(m_Surface.get());
    }

    bool IsValid() const { return cairo_surface_status(m_Surface.get()) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_Surface.get()); }
    int Height() const { return cairo_image_surface_get_height(m_Surface.get()); }
    COLORREF Pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(m_Surface.get());
        const int stride = cairo_image_surface_get_stride(m_Surface.get());
        // Cairo's 32-bit pixels are native-endian ARGB words.
        const auto word = *reinterpret_cast<const unsigned*>(data + y * stride + x * 4);
        return RGB((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_Surface;
};
