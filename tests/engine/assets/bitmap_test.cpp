/*
 * Checks that pictures survive encoding, saving and decoding, and that damaged or impossible input
 * ends in a failure with a reason. Most tests start from the small Sample image or from a JPEG
 * made with SDL_image, pass it through Bitmap and compare the pixel bytes. PNG must come back
 * exactly, JPEG only closely. Files go to a temporary folder of each test's own.
 */
#include "engine/assets/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace engine {
namespace {

using testsupport::TempFolder;

// 3x2 with every channel different, half-transparent pixels included, so a
// swapped channel order or a premultiply shows up.
Bitmap Sample() {
    Bitmap image(3, 2);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(1, 0, {0, 255, 0, 128});
    // Full blue under zero alpha: a premultiply anywhere on the way would turn it to black for
    // good.
    image.SetPixel(2, 0, {0, 0, 255, 0});
    image.SetPixel(0, 1, {10, 20, 30, 40});
    image.SetPixel(1, 1, {200, 150, 100, 50});
    image.SetPixel(2, 1, {1, 2, 3, 255});
    return image;
}

TEST(Bitmap, PngRoundTripThroughFileKeepsEveryByte) {
    TempFolder dir;
    const Bitmap original = Sample();
    ASSERT_TRUE(original.SavePng(dir / "sample.png").Ok());
    auto loaded = Bitmap::LoadFile(dir / "sample.png");
    ASSERT_TRUE(loaded.Ok()) << loaded.Reason();
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), original.Pixels());
    // The picture must be the only entry, so saving may leave no helper file behind.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"sample.png"});
}

TEST(Bitmap, EncodedPngDecodesFromMemory) {
    auto png = Sample().EncodePng();
    ASSERT_TRUE(png.Ok()) << png.Reason();
    // A PNG starts with a byte that is not a letter, followed by the letters P, N and G.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    auto decoded = Bitmap::Decode(*png);
    ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
    EXPECT_EQ(decoded->Pixels(), Sample().Pixels());
}

TEST(Bitmap, JpegDecodesToRgba) {
    TempFolder dir;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
    ASSERT_EQ(IMG_SaveJPG(surface, (dir / "flat.jpg").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    auto image = Bitmap::LoadFile(dir / "flat.jpg");
    ASSERT_TRUE(image.Ok()) << image.Reason();
    ASSERT_EQ(image->Width(), 16);
    ASSERT_EQ(image->Height(), 8);
    const Color32 p = image->GetPixel(7, 3);
    // JPEG is lossy, so the colours may be a little off. It has no alpha channel, so alpha must
    // come out fully opaque.
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 40, 6);
    EXPECT_NEAR(p.b, 90, 6);
    EXPECT_EQ(p.a, 255);
}

TEST(Bitmap, GarbageFailsWithAReason) {
    const std::string png = Sample().EncodePng().ValueOr("");
    ASSERT_FALSE(png.empty());
    std::string flipped = png;
    // The first 16 bytes stay whole: the 8 byte signature and the length and type of the header
    // chunk. The data is thus still taken for a PNG and fails further in.
    for (size_t i = 16; i < flipped.size(); i += 3) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    std::string noise(4096, '\0');
    // A fixed seed gives the same noise on each run with the same C library.
    std::srand(7);
    for (char& c : noise) c = static_cast<char>(std::rand());

    const std::vector<std::string> inputs = {
        "", "not an image", noise, png.substr(0, 8), png.substr(0, 40), png.substr(0, png.size() / 2), flipped,
        "\xFF\xD8\xFF\xE0garbage after a JPEG start",
    };
    for (const std::string& bytes : inputs) {
        auto image = Bitmap::Decode(bytes);
        if (image.Ok()) {
            // Does not end the test, so the remaining inputs are still tried.
            ADD_FAILURE() << "input of " << bytes.size() << " bytes decoded";
        } else {
            EXPECT_FALSE(image.Reason().empty());
        }
    }
}

// The decoders would fill the missing part with grey and say nothing.
TEST(Bitmap, CutShortPicturesFailAndSayWhy) {
    TempFolder dir;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 64; ++y) {
        SDL_Rect row{0, y, 64, 1};
        // A gradient gives the JPEG real picture data to lose. The largest step, 63 * 4 = 252,
        // still fits a byte.
        SDL_FillRect(surface, &row, SDL_MapRGBA(surface->format, Uint8(y * 4), 40, Uint8(255 - y * 4), 255));
    }
    ASSERT_EQ(IMG_SaveJPG(surface, (dir / "whole.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    const std::string jpeg = dir.Read("whole.jpg");
    const std::string png = Sample().EncodePng().ValueOr("");
    // The whole picture has to decode first, or the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(Bitmap::Decode(jpeg).Ok());
    // Padding is allowed, so a check for completeness cannot simply look at the last two bytes.
    ASSERT_TRUE(Bitmap::Decode(jpeg + std::string(16, '\0')).Ok()) << "zero padding behind the end marker";

    // The finest cuts take only the JPEG's two byte end marker, the PNG's 12 byte closing chunk
    // (length, type and checksum, no data) or the last byte of that checksum.
    for (const std::string& cut : {jpeg.substr(0, jpeg.size() / 2), jpeg.substr(0, jpeg.size() - 2),
                                   png.substr(0, png.size() - 12), png.substr(0, png.size() - 1)}) {
        auto image = Bitmap::Decode(cut);
        ASSERT_FALSE(image.Ok()) << cut.size() << " bytes decoded";
        EXPECT_NE(image.Reason().find("cut short"), std::string::npos) << image.Reason();
    }
}

TEST(Bitmap, LoadFileOfMissingFileNamesIt) {
    auto image = Bitmap::LoadFile("/nonexistent/picture.png");
    ASSERT_FALSE(image.Ok());
    EXPECT_NE(image.Reason().find("picture.png"), std::string::npos);
}

TEST(Bitmap, FromRgbaChecksTheByteCount) {
    // 2 * 2 pixels of 4 bytes need 16, so 15 is one short. A width of 0 needs no bytes and gives a
    // valid, empty image.
    EXPECT_TRUE(Bitmap::FromRgba(2, 2, std::vector<uint8_t>(16, 9)).Ok());
    EXPECT_FALSE(Bitmap::FromRgba(2, 2, std::vector<uint8_t>(15)).Ok());
    EXPECT_FALSE(Bitmap::FromRgba(-1, 2, {}).Ok());
    EXPECT_TRUE(Bitmap::FromRgba(0, 5, {})->Empty());
}

TEST(Bitmap, PixelAccessOutsideTheImageIsHarmless) {
    Bitmap image(2, 2);
    // Without a check of x, this would write to byte (0 * 2 + 2) * 4 = 8, the start of the second
    // row and still inside the buffer. That is why the whole buffer is compared.
    image.SetPixel(2, 0, {1, 1, 1, 1});
    image.SetPixel(-1, 0, {1, 1, 1, 1});
    EXPECT_EQ(image.Pixels(), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(image.GetPixel(0, 2), (Color32{0, 0, 0, 0}));
}

TEST(Bitmap, SavingEmptyOrIntoMissingFolderFails) {
    TempFolder dir;
    EXPECT_FALSE(Bitmap().SavePng(dir / "empty.png").Ok());
    EXPECT_FALSE(Sample().SavePng(dir / "no/folder/x.png").Ok());
    // Neither failed save may leave a file or create the folder.
    EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace engine
