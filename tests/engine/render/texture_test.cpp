/*
 * Exercises textures from file to screen: sharing, encoding, painting on canvases, and above all
 * the stream that decodes pictures beside the frames. The streaming tests note LatePictures, draw
 * some frames and compare, since the count runs on and only its growth tells whether a frame was
 * held up by decoding. They draw a frame first, because decoding ahead needs a window that is
 * being drawn. Where background work must finish, they sleep for a moment and then draw again, as
 * it is a frame that takes the result in.
 */
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/frame.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/packed_picture.h"
#include "engine/render/picture.h"
#include "engine/render/picture_index.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/sprite.h"
#include "engine/render/strip_upload.h"
#include "engine/render/texture_stream.h"
#include "engine/ui/foresight.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

using Textures = EngineTest;

constexpr const char* kFlag = "fixtures/render/shapes/flag";
constexpr const char* kDisc = "fixtures/render/shapes/disc";
constexpr const char* kStripes = "fixtures/render/shapes/stripes";
constexpr const char* kSparse = "fixtures/render/shapes/sparse";

// Only for a window that is being drawn are pictures decoded ahead.
void DrawFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(DrawScreen);
}

// Pictures are shown at z 0; the tests that hide one lay an opaque sprite over it at z -1.
Ref<Sprite> Show(const Picture& picture, Vec2 at = Vec2(0)) {
  const Ref<Sprite> sprite = Node::Create(picture.texture->name)->Add<Sprite>();
  sprite->picture = picture;
  sprite->GetNode()->SetPosition(Vec3(at, 0));
  return sprite;
}

// The blend factors decide what a stroke does: Zero with OneMinusSrcAlpha erases whatever the
// color, One with Zero replaces what is there, and SrcAlpha with One adds to it.
Material Pen(Color color, BlendFactor source, BlendFactor destination) {
  Material pen(Shader::Paint);
  pen.SetColor("_Color", color);
  pen.SetBlend(source, destination);
  return pen;
}

TEST_F(Textures, AreSharedAndFreedWithTheirLastUser) {
  Picture picture = Picture::Load(kFlag);
  // Held weakly, so that `picture` is the only owner left once this statement's temporary is gone.
  const std::weak_ptr<Texture> texture = Texture::Find(kFlag);
  EXPECT_EQ(texture.lock(), picture.texture);
  picture = {};
  EXPECT_TRUE(texture.expired());
}

TEST_F(Textures, SurviveEncodingAndRefuseDamagedFiles) {
  const Pixels disc = Texture::Find(kDisc)->ReadPixels();
  Bytes png = disc.EncodePng();
  EXPECT_EQ(Pixels::Decode(png)->data, disc.data);
  // JPEG has no alpha, so the clear corner has to come out as a color, and that is white. It is
  // lossy as well, so single pixels are compared by look and not the whole data as for PNG.
  EXPECT_THAT(Pixels::Decode(disc.EncodeJpeg())->At(0, 0), Shows(kWhite));
  EXPECT_THAT(Pixels::Decode(Texture::Find(kFlag)->ReadPixels().EncodeJpeg())->At(50, 20), Shows(kRed));
  png.resize(png.size() / 2);
  EXPECT_FALSE(Texture::Decode(png));
  EXPECT_FALSE(Texture::Decode({}));
  EXPECT_FALSE(disc.SavePng("/no/such/folder/disc.png"));
}

TEST_F(Textures, BakedPicturesAreReadFromTheirPackedFormAndDamagedOnesRefused) {
  const Pixels flag = Texture::Find(kFlag)->ReadPixels();
  ASSERT_EQ(Pixels::Load(PictureFile(kFlag))->data, flag.data);

  const std::span<const Rgba> pixels(flag.data);
  const Bytes whole = PackedPicture::Pack(
      {flag.width, flag.height}, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
  Bytes wrongSize = whole;
  // The stated size no longer matches the pixels that are packed behind it.
  wrongSize[4] += 1;
  // The process id keeps test runs that go on side by side from writing over each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("flag-{}{}", getpid(), PackedPicture::kExtension);
  for (const auto& [bytes, readable] :
       std::vector<std::pair<Bytes, bool>>{{whole, true},
                                           {Bytes(whole.begin(), whole.end() - 10), false},
                                           {wrongSize, false},
                                           {Bytes(whole.begin(), whole.begin() + 6), false},
                                           {Bytes{'R', 'G', 'B', 'Z', 255, 255, 255, 255, 1, 0, 0, 0}, false},
                                           {{}, false}}) {
    // The stream is a temporary, so the file is closed, with all its bytes written, before it is
    // loaded on the next line. Opening it also empties it, so nothing of a longer case stays
    // behind a shorter one.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<Pixels> read = Pixels::Load(file);
    EXPECT_EQ(read.has_value(), readable) << bytes.size();
    if (read) EXPECT_EQ(read->data, flag.data);
  }
  std::filesystem::remove(file);
}

TEST_F(Textures, CropCountsFromTheBottomLeftAndPadsWithClear) {
  // The area starts five pixels left of the flag, so columns 0 to 4 are padding and column 5 is
  // the flag's first. Green is at the flag's foot; counted from the top, the crop would have been
  // red.
  const Pixels part = Texture::Find(kFlag)->ReadPixels().Crop(Rect::FromCorner({-5, 0}, {10, 10}));
  EXPECT_THAT(part.At(4, 0), Shows(kClear));
  EXPECT_THAT(part.At(5, 0), Shows(kGreen));
}

TEST_F(Textures, ARenderTextureIsPaintedFromTheTopLeft) {
  const auto canvas = RenderTexture::Create(100, 100);
  canvas->Clear(kBlue.WithAlpha(0.5f));
  canvas->DrawTexture({{0, 0}, {20, 20}}, Texture::Find(kFlag), Material(Shader::Paint));
  // With these factors the result is what was there times 1 - alpha. The red is fully opaque, so
  // it leaves the square clear and none of its own color shows.
  canvas->DrawTexture({{50, 0}, {100, 50}}, Texture::White(),
                      Pen(kRed, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha));
  const Pixels painted = canvas->ReadPixels();
  EXPECT_THAT(painted.At(10, 2), Shows(kRed));
  EXPECT_THAT(painted.At(10, 17), Shows(kGreen));
  EXPECT_THAT(painted.At(10, 90), Shows(kBlue.WithAlpha(0.5f)));
  for (Vec2 corner : {Vec2(51, 1), Vec2(98, 1), Vec2(98, 48), Vec2(51, 48)}) {
    EXPECT_THAT(painted.At(corner.x, corner.y), Shows(kClear));
  }

  // A blit replaces and does not blend: the clear corner of the disc wipes out the flag painted at
  // 1, 1, and its white fills the square that was erased.
  canvas->Blit(Texture::Find(kDisc));
  EXPECT_THAT(canvas->ReadPixels().At(1, 1), Shows(kClear));
  EXPECT_THAT(canvas->ReadPixels().At(60, 40), Shows(kWhite));
}

TEST_F(Textures, ACutoffLeavesOutSoftEdges) {
  const auto canvas = RenderTexture::Create(100, 100);
  Material pen = Pen(kRed, BlendFactor::One, BlendFactor::Zero);
  // The pen overwrites, alpha included, so the half clear rim of the disc would leave holes in the
  // opaque blue. At a cutoff of 1 those texels are skipped and the canvas stays opaque.
  pen.SetFloat("_Cutoff", 1);
  canvas->Clear(kBlue);
  canvas->DrawTexture(canvas->Area(), Texture::Find(kDisc), pen);
  const Pixels painted = canvas->ReadPixels();
  EXPECT_TRUE(painted.IsOpaque());
  EXPECT_THAT(painted.At(50, 50), Shows(kRed));
}

TEST_F(Textures, ScribblingRevealsTheSourceUnderTheMask) {
  const auto canvas = RenderTexture::Create(100, 100);
  canvas->DrawTexture({{0, 0}, {100, 40}}, Texture::White(),
                      Pen(kBlue, BlendFactor::SrcAlpha, BlendFactor::One));
  const auto quad = Node::Create("canvas")->Add<MeshRenderer>();
  quad->mesh = Mesh::Quad({2, 2});
  quad->material = Material::Create(Shader::Scribble);
  quad->material->SetColor("_Color", kWhite.WithAlpha(0));
  quad->material->SetFloat("_Alpha", 0.5f);
  quad->material->SetTexture("_SourceTex", Texture::Find(kFlag));
  quad->material->SetTexture("_RenderTex", canvas);
  quad->material->SetTexture("_MaskTex", Texture::Find(kDisc));
  const Pixels shot = TakeScreenshot();
  // The quad runs from 1 down to -1 over the canvas's 100 rows, so y 0.5 is row 25, within the 40
  // painted rows, where the flag's red shows at half strength over white. Row 75 was not painted.
  // The last point is in row 5, which was, but there the disc that serves as mask is clear.
  EXPECT_THAT(PixelAt(shot, {0, 0.5f}), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(PixelAt(shot, {0, -0.5f}), Shows(kWhite));
  EXPECT_THAT(PixelAt(shot, {0.9f, 0.9f}), Shows(kWhite));
}

TEST_F(Textures, ACanvasIsOpaqueOnlyFromAnOpaqueClearToTheNextStroke) {
  const auto canvas = RenderTexture::Create(100, 100);
  const auto scribble = Material::Create(Shader::Scribble);
  scribble->SetTexture("_SourceTex", Texture::Find(kFlag));
  scribble->SetTexture("_RenderTex", canvas);
  // Evaluated anew at each call, as the draw state depends on what the canvas holds at that
  // moment. Were a canvas still taken for opaque after a stroke had worn it, the reveal would be
  // left out and the hole would not show.
  const auto revealed = [&] { return DrawState::For(nullptr, scribble.get()).reveal != nullptr; };
  EXPECT_TRUE(revealed()) << "new, it is clear";

  canvas->Clear(kBlue);
  EXPECT_TRUE(canvas->IsOpaque());
  EXPECT_FALSE(revealed()) << "it would keep every texel of the source";
  // An eraser's bite wears it.
  canvas->DrawTexture({{0, 0}, {50, 50}}, Texture::White(),
                      Pen(kRed, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha));
  EXPECT_FALSE(canvas->IsOpaque());
  EXPECT_TRUE(revealed());

  canvas->Clear(kBlue);
  canvas->Resize(60, 60);
  EXPECT_FALSE(canvas->IsOpaque()) << "what it held is lost";
  canvas->Clear(kBlue.WithAlpha(0.5f));
  EXPECT_FALSE(canvas->IsOpaque());
}

TEST_F(Textures, ANewScenesPicturesAreDecodedWhileItLoadsAndNotOnTheFrameThatFirstDrawsThem) {
  // The stream outlives a single test, so its count need not start at zero.
  const int late = TextureStream::Get().LatePictures();
  DrawFrames(1);
  LoadScene("ShapesOnShow");
  DrawFrames(3);
  ASSERT_EQ(CurrentScene(), "ShapesOnShow");
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);

  // Whereas a picture first asked for on the frame that draws it holds that frame up.
  Show(Picture::Load("fixtures/render/shapes/square"));
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late + 1);
}

TEST_F(Textures, APictureShownAgainInANewCopyIsNotDecodedAgainUntilTheSceneChanges) {
  DrawFrames(1);
  NodeRef shown = Show(Picture::Load(kStripes))->GetNode();
  const std::weak_ptr<Texture> texture = Texture::Find(kStripes);
  DrawFrames(1);
  // Taken after the first showing, which may itself have been late; only the second one is judged.
  const int late = TextureStream::Get().LatePictures();
  // With the node gone, nothing in the test owns the texture, since the weak pointer does not
  // count. It has to be kept elsewhere for the second load to find it decoded.
  Destroy(shown);
  DrawFrames(1);
  shown = Show(Picture::Load(kStripes))->GetNode();
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);

  Destroy(shown);
  // The change of scene ends that keeping, and with no sprite left the texture is freed.
  LoadScene("ShapesOnShow");
  DrawFrames(2);
  EXPECT_TRUE(texture.expired());
}

TEST_F(Textures, APictureDrawnWhileItIsDecodedAheadIsWaitedForAndNotDecodedAgain) {
  DrawFrames(1);
  const Picture asked = Picture::Load(kSparse);
  // Asked for now, it is decoded beside the next frame, and drawn on the one after.
  DrawFrames(1);
  // No sleep comes before this, so the decoding may still be under way when the sprite asks for
  // the picture. Waiting for it to end does not count as late.
  const int late = TextureStream::Get().LatePictures();
  Show(asked);
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
  // The parts found while decoding ahead have to arrive with the pixels.
  EXPECT_FALSE(asked.texture->InkParts().empty());
}

TEST_F(Textures, WhatACoverHidesIsDecodedBeforeWhatWaitsAheadOfIt) {
  DrawFrames(1);
  // Asked for first, but not shown. If pictures were decoded in the order of asking, this one
  // would take the only turn and the wall would be late once the cover is gone.
  const Picture waiting = Picture::Load("fixtures/render/shapes/sky");
  Show(Picture::Load("fixtures/render/shapes/wall"));
  const Ref<Sprite> cover = Show(Picture::Of(Texture::FromPixels(Pixels(768, 1136, {255, 255, 255, 255}))));
  cover->GetNode()->SetPosition({0, 0, -1});
  const int late = TextureStream::Get().LatePictures();
  // A frame starts decoding no more than one of the two, and the next one takes it in.
  DrawFrames(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Destroy(cover->GetNode());
  DrawFrames(2);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
}

TEST_F(Textures, ATemplatesPicturesForeseenAreDecodedAheadThoughNothingHoldsThemYet) {
  DrawFrames(1);
  ForeseeTemplate("ShapesToCome");
  // Frames that give the decoding beside them time to finish, as real ones do.
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Taken before the template is instantiated, so that a picture it needs and that was not
  // foreseen would show up as late.
  const int late = TextureStream::Get().LatePictures();
  Instantiate("ShapesToCome");
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
}

// In levels of any channel.
int LargestDifference(const Pixels& a, const Pixels& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.data.size(); ++i) {
    const Rgba p = a.data[i], q = b.data[i];
    // Channels are promoted to int before they are subtracted, so 3 - 5 is -2 and counts as 2
    // instead of wrapping round. Pixels are paired by index, so `b` must hold at least as many as
    // `a`.
    largest = std::max(
        {largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
  }
  return largest;
}

TEST_F(Textures, AMostlyClearPictureIsDrawnAsItsInkedPartsAndLooksAsWhenDrawnWhole) {
  DrawFrames(1);
  const Ref<Sprite> sprite = Show(Picture::Load(kSparse));
  // The parts are known only once the picture is decoded, which drawing it brings about.
  DrawFrames(1);
  const Picture inParts = sprite->picture;
  ASSERT_FALSE(inParts.texture->InkParts().empty());
  Picture whole = inParts;
  // The same pixels in a texture made from memory, to be drawn whole as the measure for the other.
  whole.texture = Texture::FromPixels(inParts.texture->ReadPixels());

  struct Pose {
    Vec2 at;
    float degrees;
    Vec2 scale;
  };
  // Besides the plain pose, these take in positions between pixels, turns, uneven stretching and
  // mirroring, which a negative scale gives. Between the two shots only the picture changes, so
  // any difference comes from drawing in parts.
  for (const Pose& pose : {Pose{{0, 0}, 0, {1, 1}}, Pose{{0.37f, -0.2f}, 30, {1.7f, 1.3f}},
                           Pose{{-1, 2}, 0, {-0.6f, 0.8f}}, Pose{{3.5f, 0}, 90, {2.5f, -2.5f}}}) {
    sprite->GetNode()->SetPosition(Vec3(pose.at, 0));
    sprite->GetNode()->SetLocalAngle(pose.degrees);
    sprite->GetNode()->SetLocalScale(pose.scale);
    sprite->picture = inParts;
    const Pixels drawnInParts = TakeScreenshot();
    sprite->picture = whole;
    // Turned or stretched, the parts' corners round a little differently from the whole's.
    EXPECT_LE(LargestDifference(drawnInParts, TakeScreenshot()), 1) << pose.degrees;
  }
}

TEST_F(Textures, MipmapsAreMadeBesideTheFrameThatFirstDrawsAPictureShrunk) {
  Picture copy = Picture::Load(kStripes);
  copy.texture = Texture::FromPixels(copy.texture->ReadPixels());
  // The two hold the same stripes, one read from its file and one made from pixels, and stand side
  // by side so that a single shot compares them.
  const Ref<Sprite> baked = Show(Picture::Load(kStripes), {-1, 0}), made = Show(copy, {1, 0});
  DrawFrames(1);
  // Shrunk only after a frame at full size, so that the next frame is the first to want mipmaps
  // for pictures already decoded.
  for (const Ref<Sprite>& sprite : {baked, made}) sprite->GetNode()->SetLocalScale(0.25f);
  // Nor are they made on the frame that decodes a picture first drawn shrunk.
  const Ref<Sprite> late = Show(Picture::Load(kFlag), {0, 1});
  late->GetNode()->SetLocalScale(0.25f);
  DrawFrames(1);
  const TexturePtr& texture = baked->picture.texture;
  EXPECT_FALSE(texture->HasMipmaps());
  EXPECT_FALSE(late->picture.texture->HasMipmaps());
  // Stops as soon as both have their mipmaps. With 5 milliseconds a turn, it gives up after a
  // second or somewhat more, and the assertions below then fail.
  for (int frame = 0; frame < 200 && !(texture->HasMipmaps() && late->picture.texture->HasMipmaps());
       ++frame) {
    DrawFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(texture->HasMipmaps());
  ASSERT_TRUE(late->picture.texture->HasMipmaps());

  // They are those that a picture of no file is given at once.
  const Pixels shot = TakeScreenshot();
  EXPECT_THAT(PixelAt(shot, {1, 0}), Shows(Color{0.5f, 0, 0}));
  // Several points, since stripes sampled without mipmaps could agree at one by chance.
  for (Vec2 offset : {Vec2(0), Vec2(0.03f, 0.01f), Vec2(-0.05f, 0.04f)})
    EXPECT_EQ(PixelAt(shot, Vec2(-1, 0) + offset), PixelAt(shot, Vec2(1, 0) + offset)) << offset.x;
}

TEST_F(Textures, APhotoReadAndHandedOverInStripsWithItsCopiesIsDrawnShrunkAsAtOnceWithoutReadingBack) {
  // The 101 rows do not divide by 4, so the strips cannot all come out even. The half clear blue
  // makes a mix-up of premultiplied and plain color visible.
  const auto canvas = RenderTexture::Create(96, 101);
  canvas->Clear(kBlue.WithAlpha(0.5f));
  canvas->DrawTexture({{10, 0}, {90, 70}}, Texture::Find(kStripes), Material(Shader::Paint));
  StripReading reading(canvas, 4);
  StripUpload upload(canvas->Width(), canvas->Height());
  while (!reading.IsDone()) upload.Add(reading.ReadNext());
  ASSERT_TRUE(upload.IsDone());
  // The copy gathered from the strips is premultiplied, and so is what it is compared with. The
  // texture's own ReadPixels below is compared with the canvas's in the same way, like with like.
  EXPECT_EQ(upload.Copy().data, Gpu::Get().ReadPremultiplied(*canvas).data);

  const TexturePtr developed = upload.Uploaded();
  EXPECT_EQ(developed->ReadPixels().data, canvas->ReadPixels().data);
  EXPECT_FALSE(developed->IsOpaque()) << "its blue is half clear";
  // Each level is half the one before, down to a single pixel. The first is the picture itself,
  // which the texture already holds, so only those after it are handed over.
  std::vector<Pixels> levels{upload.Copy()};
  while (levels.back().data.size() > 1) levels.push_back(levels.back().Halved());
  Gpu::Get().AddMipmaps(*developed, std::span(levels).subspan(1));
  const Ref<Sprite> sprite = Show(Picture::Of(developed));
  sprite->GetNode()->SetLocalScale(0.3f);
  // Taking the work also starts the count afresh, so the bytes checked below are those since this
  // line. Reading the texture back to make its mipmaps would add to them.
  Gpu::Get().TakeWork();
  const Pixels shot = TakeScreenshot();
  EXPECT_TRUE(developed->HasMipmaps());
  EXPECT_EQ(Gpu::Get().TakeWork().bytesReadBack, shot.data.size() * sizeof(Rgba)) << "the shot's alone";
  // The same canvas, turned into a texture in one go, has to give the same shot to the last bit.
  sprite->picture = Picture::Of(Texture::FromPixels(canvas->ReadPixels()));
  EXPECT_EQ(TakeScreenshot().data, shot.data);
}

TEST_F(Textures, LettingGoOfStalePicturesFreesThoseOutOfSightAndKeepsThoseInIt) {
  DrawFrames(1);
  const Ref<Sprite> hidden = Show(Picture::Load(kFlag), {-1, 0});
  Show(Picture::Load(kDisc), {1, 0});
  DrawFrames(1);
  hidden->GetNode()->SetActive(false);
  // Age is counted from when a picture was last drawn, so frames must pass before the hidden one
  // is stale. The disc is drawn in each of them and stays fresh.
  DrawFrames(31);
  TextureStream::Get().LetGoOfStale();
  const int late = TextureStream::Get().LatePictures();
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);

  hidden->GetNode()->SetActive(true);
  DrawFrames(1);
  // The sprite held its picture all along. Only the pixels were let go, so they have to be decoded
  // again on this very frame.
  EXPECT_EQ(TextureStream::Get().LatePictures(), late + 1);
}

TEST_F(Textures, WhatTwoCurtainsHideTogetherIsKeptAsWhatACoverHides) {
  DrawFrames(1);
  Show(Picture::Load(kFlag));
  DrawFrames(1);
  // Each a little over half the view wide, from its own edge, so that they meet in the middle.
  std::vector<NodeRef> curtains;
  // Neither curtain covers the flag alone, so a check of one cover at a time would take the flag
  // for visible or, once it is no longer drawn, for stale.
  for (const float x : {-1.84f, 1.84f}) {
    const Ref<Sprite> curtain =
        Show(Picture::Of(Texture::FromPixels(Pixels(400, 1136, {255, 255, 255, 255}))));
    curtain->GetNode()->SetPosition({x, 0, -1});
    curtains.push_back(curtain->GetNode());
  }
  DrawFrames(31);
  TextureStream::Get().LetGoOfStale();
  const int late = TextureStream::Get().LatePictures();
  for (const NodeRef& curtain : curtains) Destroy(curtain);
  DrawFrames(2);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
}

TEST_F(Textures, AForeseenPictureLetGoBeforeItShowedIsDecodedAgainUnderACover) {
  DrawFrames(1);
  const Ref<Sprite> page = Show(Picture::Load(kFlag));
  // Inactive from the start, so it is not drawn and only the foreseeing can get it decoded.
  page->GetNode()->SetActive(false);
  ForeseePictures(page->GetNode());
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The showing that it was foreseen for does not come within the few seconds that keep it.
  for (int frame = 0; frame < 6 * 60; ++frame) RunFrame({});
  TextureStream::Get().LetGoOfStale();

  page->GetNode()->SetActive(true);
  const Ref<Sprite> cover = Show(Picture::Of(Texture::FromPixels(Pixels(768, 1136, {255, 255, 255, 255}))));
  cover->GetNode()->SetPosition({0, 0, -1});
  const int late = TextureStream::Get().LatePictures();
  // The page is now active but covered. These frames have to decode it a second time, before the
  // cover goes and it is drawn.
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Destroy(cover->GetNode());
  DrawFrames(2);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
}

TEST_F(Textures, APictureDecodedAheadIsLetGoWithTheStaleOnesOnlyOnceAMinuteHasPassedWithoutIt) {
  DrawFrames(1);
  const Picture soon = Picture::Load(kFlag), passedBy = Picture::Load(kDisc);
  DrawFrames(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // As many frames as make a picture that had been drawn stale in the tests above; one decoded
  // ahead and still unshown has to outlast them.
  DrawFrames(31);
  TextureStream::Get().LetGoOfStale();
  const int late = TextureStream::Get().LatePictures();
  const NodeRef shown = Show(soon)->GetNode();
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);

  Destroy(shown);
  // 60 * 60 frames are a minute. Both pictures are still held here, so it is their age and not the
  // loss of an owner that lets the pixels go.
  for (int frame = 0; frame < 60 * 60; ++frame) RunFrame({});
  TextureStream::Get().LetGoOfStale();
  Show(passedBy, {1, 0});
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late + 1);
}

TEST_F(Textures, APictureDecodedAheadLongAgoStaysOnceItIsForeseen) {
  DrawFrames(1);
  const Picture soon = Picture::Load(kFlag);
  DrawFrames(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  DrawFrames(31);
  for (int frame = 0; frame < 60 * 60; ++frame) RunFrame({});
  // Must come before the stale are let go. After a minute unused the picture would be among them,
  // and being foreseen again is all that keeps it.
  TextureStream::Get().Foresee(std::array{soon.texture});
  TextureStream::Get().LetGoOfStale();
  const int late = TextureStream::Get().LatePictures();
  Show(soon);
  DrawFrames(1);
  EXPECT_EQ(TextureStream::Get().LatePictures(), late);
}

}  // namespace
