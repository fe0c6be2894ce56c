/*
 * Bakes small SVG sheets and checks what comes out: index rows, the corner pixel of packed
 * pictures, PNG copies, the count of pictures drawn and the text of faults. Each test writes its
 * sheets first and then calls Bake or Fault; pictures are read back from the assets folder.
 */
#include <fstream>

#include "bake_fixture.h"
#include "engine/render/packed_picture.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

class BakePictures : public BakeFixture {
 protected:
  /// The top left pixel as 0xAARRGGBB.
  uint32_t Corner(const std::string& picture) const {
    // Gives 0 if the size cannot be read or unpacking fails; no test expects that colour, so a
    // missing picture is noticed.
    std::ifstream in(assets / "pictures" / (picture + PackedPicture::kExtension), std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const auto size = PackedPicture::SizeOf(file);
    if (!size) return 0;
    std::vector<uint8_t> rgba(size_t(size->width) * size->height * 4);
    if (!PackedPicture::Unpack(file, rgba)) return 0;
    // The alpha is widened first because 128 or more shifted left by 24 does not fit in an int.
    return uint32_t(rgba[3]) << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }
};

TEST_F(BakePictures, IndexGivesSizePivotScaleOpacityAndSlice) {
  Sheet("ui/s", R"(
    <g id="cropped"><rect x="-300" y="20" width="30" height="10"/></g>
    <g id="stroked"><path d="M-100 0H100" stroke="red" stroke-width="200" stroke-linecap="square"/></g>
    <g id="boxed" data-box="-20 -10 40 20"><circle r="5"/></g>
    <g id="double" data-scale="2" data-slice="1 2 3 4"><rect x="-5" y="-10" width="20" height="30"/></g>)");
  Bake();
  // The pivot is the sheet's origin measured from the picture's top left, so a box starting at
  // -300, 20 gives 300, -20. Square caps lengthen the 200 unit line by 100 at each end, to 400.
  // Scale 2 doubles size, pivot and slice.
  EXPECT_EQ(ReadFile(assets / "pictures/index.tsv"),
            "ui/s/cropped\t30\t10\t300\t-20\t1\t1\t0\t0\t0\t0\n"
            "ui/s/stroked\t400\t200\t200\t100\t1\t1\t0\t0\t0\t0\n"
            "ui/s/boxed\t40\t20\t20\t10\t1\t0\t0\t0\t0\t0\n"
            "ui/s/double\t40\t60\t10\t20\t2\t1\t2\t4\t6\t8\n");
}

TEST_F(BakePictures, AlphaIsStraight) {
  Sheet("s", R"(<g id="veil"><rect width="4" height="4" fill="red" opacity=".5"/></g>)");
  Bake();
  // Half opacity gives alpha 0x80 and leaves red at 0xff; premultiplied colour would read
  // 0x80800000.
  EXPECT_EQ(Corner("s/veil"), 0x80ff0000);
}

TEST_F(BakePictures, OnlyASheetMarkedForTheSystemIsWrittenAsPngToo) {
  const std::string red = "<g id='red'><rect width='4' height='4' fill='red'/></g>";
  WriteFile(content / "app/i.svg", "<svg xmlns='http://www.w3.org/2000/svg' data-png=''>" + red + "</svg>");
  Sheet("s", red);
  Bake();
  EXPECT_TRUE(std::filesystem::exists(assets / "pictures/app/i/red.png"));
  EXPECT_FALSE(std::filesystem::exists(assets / "pictures/s/red.png"));
  for (const char* picture : {"app/i/red", "s/red"}) EXPECT_EQ(Corner(picture), 0xffff0000) << picture;
}

TEST_F(BakePictures, IdsAreFoundInTheSheetThenTheSheetsItUsesThenTheKit) {
  // The groups dough and bowl refer to their own ids from inside themselves, so the search must
  // pass over the enclosing group and reach the kit. The cup is blue in the used sheet and red in
  // the kit, which shows where it was found.
  Sheet("kit/kit", R"x(<style>.dough { fill: url(#dough) }</style><defs>
    <linearGradient id="dough"><stop stop-color="red"/></linearGradient>
    <rect id="bowl" width="4" height="4" fill="red"/><rect id="cup" width="4" height="4" fill="red"/>
    <g id="tray"><use href="#cup"/></g></defs>)x");
  Sheet("other", R"(<g id="cup"><rect width="4" height="4" fill="blue"/></g>)");
  Sheet("s", R"x(
    <g id="dough"><rect width="4" height="4" fill="url(#dough)"/></g>
    <g id="styled"><rect width="4" height="4" class="dough"/></g>
    <g id="bowl"><use href="#bowl"/></g>
    <g id="borrowed"><use href="#cup"/></g>
    <g id="kit_prop"><use href="#tray"/></g>)x",
        "other");
  Bake();
  for (const char* red : {"s/dough", "s/styled", "s/bowl", "s/kit_prop"})
    EXPECT_EQ(Corner(red), 0xffff0000) << red;
  EXPECT_EQ(Corner("s/borrowed"), 0xff0000ff);
}

TEST_F(BakePictures, OnlyPicturesThatDependOnAChangeAreRedrawn) {
  Sheet("kit/kit", R"(<defs><rect id="tile" width="4" height="4" fill="red"/></defs>)");
  Sheet("s", R"(<g id="a"><use href="#tile"/></g><g id="b"><circle r="3"/></g>)");
  EXPECT_EQ(Bake(), 2);
  EXPECT_EQ(Bake(), 0);

  Sheet("kit/kit", R"(<defs><rect id="tile" width="4" height="4" fill="blue"/></defs>)");
  EXPECT_EQ(Bake(), 1);
  EXPECT_EQ(Corner("s/a"), 0xff0000ff);

  // The old red tile is back, so the result kept from the first bake serves again and nothing is
  // drawn.
  Sheet("kit/kit", R"(<defs><rect id="tile" width="4" height="4" fill="red"/></defs>)");
  EXPECT_EQ(Bake(), 0);
  EXPECT_EQ(Corner("s/a"), 0xffff0000);
}

TEST_F(BakePictures, AFaultNamesItsFileAndLine) {
  const struct {
    const char *thirdLine, *message;
  } kCases[] = {
      {"<g id='b'><circle r='3'></g>", "mismatch"},
      {"<g id='a'><circle r='3'/></g>", "\"a\" is already used on line 2"},
      {"<g id='b'><use href='#nothing'/></g>", "#nothing"},
      {"<g id='b'><circle r='3' style='fill:url(#nothing)'/></g>", "#nothing"},
      {"<g id='b'><image href='photo.png'/></g>", "href"},
      {"<g id='b'><circle r='3' fill='none'/></g>", "empty"},
      {"<g id='b'/>", "empty"},
      {"<g id='b'><circle r='9000'/></g>", "4096"},
      {"<g id='b' data-box='0 0 8'><circle r='3'/></g>", "data-box"},
      {"<g id='../b'><circle r='3'/></g>", "cannot name"},
      {"<circle r='3'/>", "<circle>"},
  };
  for (const auto& [thirdLine, message] : kCases) {
    Sheet("s", std::string("<g id='a'><circle r='3'/></g>\n") + thirdLine);
    EXPECT_THAT(Fault(), AllOf(HasSubstr("content/s.svg:3: "), HasSubstr(message))) << thirdLine;
  }
}

TEST_F(BakePictures, UsedSheetsMustExistAndNotUseEachOther) {
  Sheet("a", "", "b");
  EXPECT_THAT(Fault(), HasSubstr("a.svg:1: unknown sheet b"));
  // Writing b turns the unknown sheet into a ring of two.
  Sheet("b", "", "a");
  EXPECT_THAT(Fault(), HasSubstr("b.svg:1: this sheet and a use each other"));
}

}  // namespace
