// SVG sign pictures: rendered by librsvg at four times the sign size, then reduced to the
// palette by the majority of sub-pixels, which keeps edges clean and adds no stray colours.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "palette_mapping.h"
#include "sign_picture.h"

namespace wegolix {
namespace {

constexpr int kFactor = 4;

bool HasTextElement(const std::string& svg) {
  // <text>, <svg:text ...>, but not <textPath> alone (which only lives inside a text anyway).
  static const std::regex kText(R"(<([A-Za-z_][\w.-]*:)?(text|tspan|textPath)[\s/>])");
  return std::regex_search(svg, kText);
}

}  // namespace

PictureResult LoadSvgPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(file, ec)) {
    return {{}, "picture " + file.string() + " cannot be read"};
  }
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (HasTextElement(svg)) {
    return {{},
            "picture " + file.string() +
                " contains a <text> element; draw the letters as paths, since text would "
                "depend on the installed fonts"};
  }

  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) {
    std::string reason = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return {{}, "picture " + file.string() + " is not a valid SVG: " + reason};
  }

  const int width = kSignWidth * kFactor, height = kSignHeight * kFactor;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);

  PictureResult result;
  if (!ok) {
    result.error = "picture " + file.string() + " could not be rendered: " +
                   (error != nullptr ? error->message : "unknown error");
    if (error != nullptr) g_error_free(error);
    cairo_surface_destroy(surface);
    return result;
  }

  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  RgbImage big{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Premultiplied ARGB: the colour channels are already the pixel composited onto black, so
      // a transparent sub-pixel votes for black.
      const uint32_t p = row[x];
      uint8_t* out = &big.rgb[(static_cast<size_t>(y) * width + x) * 3];
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
    }
  }
  cairo_surface_destroy(surface);
  result.image = ReduceByMajority(big, kFactor);
  return result;
}

}  // namespace wegolix
