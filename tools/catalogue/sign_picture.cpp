// Choosing the picture loader by the file's extension, so that a list may mix SVG and PNG
// pictures freely.
#include "sign_picture.h"

#include <algorithm>

namespace wegolix {

PictureResult LoadSignPicture(const std::filesystem::path& file, bool dither) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".svg") return LoadSvgPicture(file);
  if (ext == ".png") return LoadPngPicture(file, dither);
  return {{}, "picture " + file.string() + " is neither .svg nor .png"};
}

}  // namespace wegolix
