// Small catalogue sources written by the tests: a fresh folder per test, list files, SVG and PNG
// pictures.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wegolix {

// One entry of a list file.
inline std::string Entry(const std::string& picture, const std::string& meaning,
                         const std::string& wrong1 = "Falsch eins",
                         const std::string& wrong2 = "Falsch zwei") {
  return "picture: " + picture + "\nmeaning: " + meaning + "\nwrong: " + wrong1 +
         "\nwrong: " + wrong2 + "\n\n";
}

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ =
        std::filesystem::temp_directory_path() / ("wegolix-tool-" + std::to_string(getpid()) + "-" +
                                                  info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

  void Write(const std::string& relative, const std::string& bytes) const {
    const auto file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // An SVG of the sign size whose body is `body`.
  void WriteSvg(const std::string& relative, const std::string& body) const {
    Write(relative,
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"111\" height=\"141\" "
          "viewBox=\"0 0 111 141\">" +
              body + "</svg>\n");
  }

  // A PNG of RGBA pixels.
  void WritePngRgba(const std::string& relative, int width, int height,
                    const std::vector<uint8_t>& rgba) const {
    const auto file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, rgba.data(), 0, nullptr));
  }

  std::filesystem::path root_;
};

}  // namespace wegolix
