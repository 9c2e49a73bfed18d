// The sign picture file: counting its records and reading them into the image buffers.
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue_fixture.h"

namespace wegolix {
namespace {

constexpr uint8_t kOldByte = 0xEE;

// Record bytes that tell records and offsets apart.
uint8_t RecordByte(int record, int offset) {
  return static_cast<uint8_t>(record * 37 + offset * 7 + 1);
}

std::string RecordBytes(int first, int count) {
  std::string bytes;
  for (int r = first; r < first + count; ++r)
    for (int o = 0; o < kSignRecordSize; ++o) bytes.push_back(static_cast<char>(RecordByte(r, o)));
  return bytes;
}

class SignPicturesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ImageBlockSize = kSignRecordSize;
    for (int i = 1; i <= kImageBufferCount; ++i) {
      buffers_[i].fill(kOldByte);
      ImageBuffers[i] = buffers_[i].data();
    }
  }
  void TearDown() override {
    ImageBuffers.fill(nullptr);
    CatalogueTest::TearDown();
  }

  // How many leading bytes of buffer i hold record `record`; every byte behind them must be old.
  static int BytesOfRecord(int i, int record) {
    int n = 0;
    while (n < kSignRecordSize && ImageBuffers[i][n] == RecordByte(record, n)) ++n;
    for (int o = n; o < kSignRecordSize; ++o)
      if (ImageBuffers[i][o] != kOldByte) return -1;
    return n;
  }

 private:
  std::array<std::array<uint8_t, kSignRecordSize>, kImageBufferCount + 1> buffers_{};
};

TEST_F(SignPicturesTest, CountsWholeRecordsOnly) {
  struct Case {
    uintmax_t size;
    int16_t count;
  };
  for (const Case c : {Case{0, 0}, Case{7901, 0}, Case{7902, 1}, Case{7903, 1},
                       Case{2 * 7902 - 1, 1}, Case{2 * 7902, 2}, Case{113 * 7902, 113},
                       Case{114 * 7902, 113}, Case{200 * 7902 + 5, 113}}) {
    WriteFile("swschild.pic", "");
    std::filesystem::resize_file("swschild.pic", c.size);
    SignCount = 120;
    CountSignImages();
    EXPECT_EQ(SignCount, c.count) << c.size << " bytes";
  }
}

TEST_F(SignPicturesTest, ReadsRecordsIntoBuffersInTurn) {
  // Records 1 and 2 whole, then half of record 3.
  WriteFile("swschild.pic", RecordBytes(1, 3).substr(0, 2 * kSignRecordSize + 3951));
  const std::vector<int32_t> signs = {2, 3, 4, 2, 1};
  ReadSignImages(signs);
  EXPECT_EQ(BytesOfRecord(1, 2), kSignRecordSize);
  EXPECT_EQ(BytesOfRecord(2, 3), 3951);             // partly behind the end: the rest stays old
  EXPECT_EQ(BytesOfRecord(3, 4), 0);                // wholly behind the end: unchanged
  EXPECT_EQ(BytesOfRecord(4, 2), kSignRecordSize);  // the same sign again
  EXPECT_EQ(BytesOfRecord(5, 1), kSignRecordSize);
  EXPECT_EQ(BytesOfRecord(6, 0), 0);  // not asked for
}

TEST_F(SignPicturesTest, LoadsOneSignAndTheTenFields) {
  WriteFile("swschild.pic", RecordBytes(1, 12));
  LoadSignImage(7);
  EXPECT_EQ(BytesOfRecord(1, 7), kSignRecordSize);

  FieldSigns = {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
  LoadFieldImages();
  for (int i = 1; i <= kImageBufferCount; ++i)
    EXPECT_EQ(BytesOfRecord(i, FieldSigns[i]), kSignRecordSize) << "field " << i;
}

TEST_F(SignPicturesTest, SignNumbersThatAreNoSignsReadNothing) {
  WriteFile("swschild.pic", RecordBytes(1, 2));
  const std::vector<int32_t> signs = {0, -1, 121, INT32_MAX, INT32_MIN, 2};
  ReadSignImages(signs);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(BytesOfRecord(i, 0), 0) << "buffer " << i;
  EXPECT_EQ(BytesOfRecord(6, 2), kSignRecordSize);
}

TEST_F(SignPicturesTest, ReadOnlyPictureFileIsRead) {
  WriteFile("swschild.pic", RecordBytes(1, 2));
  std::filesystem::permissions("swschild.pic", std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
  CountSignImages();
  EXPECT_EQ(SignCount, 2);
  LoadSignImage(2);
  EXPECT_EQ(BytesOfRecord(1, 2), kSignRecordSize);
  // The file is only ever asked for reading: with rights that open a read-only file for writing
  // anyway (as root), the access asked for shows it.
  ASSERT_EQ(backend.openings.size(), 2u);
  for (const FakeBackend::Opening& opening : backend.openings) {
    EXPECT_EQ(opening.name, "swschild.pic");
    EXPECT_EQ(opening.access, FileAccess::kRead);
    EXPECT_TRUE(opening.ok);
  }
}

TEST_F(SignPicturesTest, MissingPictureFileEndsTheProgram) {
  EXPECT_EQ(ExitCodeOf(CountSignImages), 0);
  EXPECT_EQ(backend.text, "Bilddatei nicht gefunden !\a\r\n");
  EXPECT_TRUE(backend.modes.empty());

  // During a game the screen is left for text mode first.
  backend.text.clear();
  EXPECT_EQ(ExitCodeOf([] { LoadSignImage(1); }), 0);
  EXPECT_EQ(backend.text, "Bilddatei nicht gefunden !\a\r\n");
  EXPECT_EQ(backend.modes, std::vector<DisplayMode>{DisplayMode::kText});
}

}  // namespace
}  // namespace wegolix
