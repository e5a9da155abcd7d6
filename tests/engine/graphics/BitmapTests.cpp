/*
 * Decodes small and very large pictures with Bitmap::Decode and checks the size, the colours and
 * the peak of heap memory. The small ones show one scene of four coloured quarters in several PNG
 * and JPEG forms, so that ExpectQuarters can judge them all alike. The large ones are made on the
 * spot, by BlankPng or by libjpeg, and show that reading a picture costs little beyond its result,
 * or that pictures which must be held whole take turns.
 */
#include "base/text/Encoding.h"
#include "engine/graphics/Texture.h"
#include "support/BlankPng.h"
#include "support/HeapPeak.h"
#include "support/SmallPictures.h"
#include "support/Testing.h"

#include <jpeglib.h>

#include <cstdio>
#include <thread>

namespace Zelvo::Testing {
namespace {

constexpr std::string_view BaselineJpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAIBAQEBAQIBAQECAgICAgQDAgICAgUEBAMEBgUGBgYFBgYGBwkIBgcJBwYGCAsICQoK"
    "CgoKBggLDAsKDAkKCgr/2wBDAQICAgICAgUDAwUKBwYHCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoK"
    "CgoKCgoKCgr/wAARCAAQACADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
    "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
    "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
    "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
    "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
    "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
    "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwD4vor9KKK/gH/iJX/UL/5P/wDaH1H/ABWo/wCqD/8AMp/+Dj8G6K/uIor/AH8/4nm/6p//"
    "AMu//vY/Lf8AVn/p7/5L/wDbH//Z";
// The same in ink, as print software saves it (inverted, with an Adobe marker): plain CMYK, and YCCK.
constexpr std::string_view CmykJpeg =
    "/9j/7gAOQWRvYmUAZAAAAAAA/9sAQwAIBgYHBgUIBwcHCQkICgwUDQwLCwwZEhMPFB0aHx4dGhwcICQuJyAiLCMcHCg3KSwwMTQ0"
    "NB8nOT04MjwuMzQy/8AAFAgAEAAgBEMRAE0RAFkRAEsRAP/EAB8AAAEFAQEBAQEBAAAAAAAAAAABAgMEBQYHCAkKC//EALUQAAIB"
    "AwMCBAMFBQQEAAABfQECAwAEEQUSITFBBhNRYQcicRQygZGhCCNCscEVUtHwJDNicoIJChYXGBkaJSYnKCkqNDU2Nzg5OkNERUZH"
    "SElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6g4SFhoeIiYqSk5SVlpeYmZqio6Slpqeoqaqys7S1tre4ubrCw8TFxsfIycrS09TV"
    "1tfY2drh4uPk5ebn6Onq8fLz9PX29/j5+v/aAA4EQwBNAFkASwAAPwD3+vn+vn+vf6KKKK+AKK+/6KKKKKK+/wCvgCiiiiivv+iv"
    "v+iiiiiv/9k=";
constexpr std::string_view YcckJpeg =
    "/9j/7gAOQWRvYmUAZAAAAAAC/9sAQwAIBgYHBgUIBwcHCQkICgwUDQwLCwwZEhMPFB0aHx4dGhwcICQuJyAiLCMcHCg3KSwwMTQ0"
    "NB8nOT04MjwuMzQy/9sAQwEJCQkMCwwYDQ0YMiEcITIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIy"
    "MjIyMjIy/8AAFAgAEAAgBAEiAAIRAQMRAQQiAP/EAB8AAAEFAQEBAQEBAAAAAAAAAAABAgMEBQYHCAkKC//EALUQAAIBAwMCBAMF"
    "BQQEAAABfQECAwAEEQUSITFBBhNRYQcicRQygZGhCCNCscEVUtHwJDNicoIJChYXGBkaJSYnKCkqNDU2Nzg5OkNERUZHSElKU1RV"
    "VldYWVpjZGVmZ2hpanN0dXZ3eHl6g4SFhoeIiYqSk5SVlpeYmZqio6Slpqeoqaqys7S1tre4ubrCw8TFxsfIycrS09TV1tfY2drh"
    "4uPk5ebn6Onq8fLz9PX29/j5+v/EAB8BAAMBAQEBAQEBAQEAAAAAAAABAgMEBQYHCAkKC//EALURAAIBAgQEAwQHBQQEAAECdwAB"
    "AgMRBAUhMQYSQVEHYXETIjKBCBRCkaGxwQkjM1LwFWJy0QoWJDThJfEXGBkaJicoKSo1Njc4OTpDREVGR0hJSlNUVVZXWFlaY2Rl"
    "ZmdoaWpzdHV2d3h5eoKDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uLj5OXm5+jp"
    "6vLz9PX29/j5+v/aAA4EAQACEQMRBAAAPwDs6K81or7j+zv734f8E5v+IQf9Rn/lP/7c9/ooor3mivh2ivw7/Uv/AKf/APkv/wBs"
    "el9Y8gooor//2Q==";

/// The same picture, drawn by hand.
std::string PlainPng() {
    Bitmap bitmap{32, 16, {}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool right = x >= 16, below = y >= 8;
            // Above, the left is red and the right blue; below, the left is green and the right
            // has all three, which makes white.
            const bool hasRed = !below ? !right : right, hasGreen = below, hasBlue = right;
            bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(hasRed ? 255 : 0),
                                                   static_cast<std::uint8_t>(hasGreen ? 255 : 0),
                                                   static_cast<std::uint8_t>(hasBlue ? 255 : 0), 255});
        }
    }
    return bitmap.EncodePng();
}

/// A progressive JPEG of stripes, made by the library that reads them.
std::string ProgressiveJpegOf(int width, int height) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which reports its own
    // failures through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one and grows it as needed; the caller has to
    // free it.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also reset the scans, so
    // the progression has to come after them.
    jpeg_set_defaults(&jpeg);
    jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    // The value wraps at 256: index 36 gives 252 and index 37 gives 259, stored as 3. Every line
    // of the picture repeats this row, so the stripes stand upright.
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<JSAMPLE>(x * 7);
    // jpeg_write_scanlines moves next_scanline on, which ends the loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    // Writes out what is still buffered; bytes and size are final only after this.
    jpeg_finish_compress(&jpeg);
    std::string made(reinterpret_cast<const char*>(bytes), size);
    jpeg_destroy_compress(&jpeg);
    // jpeg_destroy_compress frees the library's own memory but not the output buffer, which was
    // copied into the string above.
    std::free(bytes);
    return made;
}

/// Red, blue, green and white are at the four corners of the picture.
void ExpectQuarters(const Bitmap& bitmap, int tolerance, const std::string& name) {
    const auto at = [&](int x, int y) {
        // Four bytes a pixel, row after row: in a picture of 16 by 8, pixel (15, 7) starts at (7 *
        // 16 + 15) * 4 = 508, the last four of 512 bytes. The caller has to check the size of rgba
        // first.
        const auto* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                          static_cast<std::size_t>(x)) *
                                         4];
        return std::vector<int>(pixel, pixel + 4);
    };
    const auto near = [&](std::vector<int> seen, std::vector<int> wanted) {
        for (std::size_t c = 0; c < 4; ++c) {
            // The tolerance holds for each channel on its own. It is 0 for PNG, which loses
            // nothing, and 12 for JPEG, which does.
            if (std::abs(seen[c] - wanted[c]) > tolerance) return false;
        }
        return true;
    };
    const int right = bitmap.width - 1, below = bitmap.height - 1;
    EXPECT_TRUE(near(at(0, 0), {255, 0, 0, 255})) << name;
    EXPECT_TRUE(near(at(right, 0), {0, 0, 255, 255})) << name;
    EXPECT_TRUE(near(at(0, below), {0, 255, 0, 255})) << name;
    EXPECT_TRUE(near(at(right, below), {255, 255, 255, 255})) << name;
}

TEST(Bitmaps, APictureIsShrunkToTheLongestSideAsked) {
    struct Case {
        std::string name, bytes;
        int tolerance;
    };
    const std::vector<Case> cases{
        {"plain PNG", PlainPng(), 0},
        {"interlaced PNG", *FromBase64(InterlacedPng), 0},
        {"JPEG", *FromBase64(BaselineJpeg), 12},
        {"progressive JPEG", *FromBase64(ProgressiveJpeg), 12},
        {"CMYK JPEG", *FromBase64(CmykJpeg), 12},
        {"YCCK JPEG", *FromBase64(YcckJpeg), 12},
    };
    // Each halves, shrinks by less than half, and by more; and is left as it is.
    for (const auto& [longest, width, height] : {std::tuple(16, 16, 8), {20, 20, 10}, {5, 5, 3}, {40, 32, 16}}) {
        for (const Case& picture : cases) {
            const std::string name = fmt::format("{} within {}", picture.name, longest);
            const std::optional<Bitmap> bitmap = Bitmap::Decode(picture.bytes, longest);
            ASSERT_TRUE(bitmap) << name;
            EXPECT_EQ(bitmap->width, width) << name;
            // The picture is 32 by 16, so within 5 the height comes to 2.5 and is rounded up to 3.
            // Within 40 it stays 32 by 16, as pictures are never enlarged.
            EXPECT_EQ(bitmap->height, height) << name;
            // Ends the test on a wrong size, because ExpectQuarters would otherwise read past the
            // end of the pixels.
            ASSERT_EQ(bitmap->rgba.size(), static_cast<std::size_t>(width * height * 4)) << name;
            ExpectQuarters(*bitmap, picture.tolerance, name);
        }
    }
}

TEST(Bitmaps, AShrunkPixelIsTheMeanOfThoseUnderIt) {
    Bitmap stripes{4, 1, {}};
    for (const std::uint8_t level : {0, 255, 0, 200})
        stripes.rgba.insert(stripes.rgba.end(), {level, level, level, 255});
    const std::optional<Bitmap> shrunk = Bitmap::Decode(stripes.EncodePng(), 2);
    ASSERT_TRUE(shrunk);
    // The first pair, 0 and 255, has the mean 127.5, rounded to 128; the second, 0 and 200, has
    // 100. Taking just one pixel of each pair would give neither.
    EXPECT_THAT(shrunk->rgba, ElementsAre(128, 128, 128, 255, 100, 100, 100, 255));
}

TEST(Bitmaps, AVeryLargePictureCostsLittleMoreThanItsResult) {
    // 16 MiB, at four bytes a pixel. The whole picture of 8192 by 8192 would take 256 MiB, so it
    // cannot be decoded first and shrunk afterwards within the limit below.
    constexpr std::int64_t Result = std::int64_t{2048} * 2048 * 4;
    for (const bool isInterlaced : {false, true}) {
        const std::string png = BlankPng(8192, 8192, isInterlaced);
        ASSERT_LT(png.size(), 2u << 20);
        std::optional<Bitmap> bitmap;
        // Made after the PNG, so that the cost of building the test picture stays out of the
        // reading.
        const HeapPeak peak;
        bitmap = Bitmap::Decode(png, 2048);
        ASSERT_TRUE(bitmap) << isInterlaced;
        EXPECT_EQ(bitmap->width, 2048);
        EXPECT_EQ(bitmap->height, 2048);
        // Where the heap is not measured, the checks of the size still count.
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), Result + (2 << 20)) << isInterlaced;
    }
}

TEST(Bitmaps, PicturesThatAreHeldWholeWhileTheyAreReadAreReadOneAtATime) {
    constexpr std::int64_t Result = std::int64_t{2048} * 2048 * 4;
    constexpr int Pictures = 7; // as many as a library screen reads at once
    // Each holds its whole picture while it is read: 48 MB of a progressive JPEG, 64 MB of an interlaced PNG that
    // shrinks by less than half.
    for (const std::string& picture : {ProgressiveJpegOf(4096, 4096), BlankPng(4095, 4095, true)}) {
        // In a PNG these three bytes of the signature spell its name, which tells the two pictures
        // apart in a failure.
        const std::string name = picture.substr(1, 3);
        // Sized before the threads start, so no element moves while one of them writes to it.
        std::vector<std::optional<Bitmap>> bitmaps(Pictures);
        {
            const HeapPeak peak;
            {
                // The inner block joins the readers at its end, since a jthread joins when it is
                // destroyed. Every picture is therefore finished before the peak is read.
                std::vector<std::jthread> readers;
                for (std::optional<Bitmap>& bitmap : bitmaps) {
                    // Each thread writes to an element of its own and only reads the shared
                    // picture, so the test needs no lock.
                    readers.emplace_back([&] { bitmap = Bitmap::Decode(picture, 2048); });
                }
            }
            // The seven results take 112 MiB. The 80 MiB beside them have room for one picture
            // held whole, at 48 or 64 MiB, but not for two, at 96 or 128.
            if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), Pictures * Result + (80 << 20)) << name;
        }
        for (const std::optional<Bitmap>& bitmap : bitmaps) {
            // Waiting for a turn must not make a reader give up: all seven have to come out whole.
            ASSERT_TRUE(bitmap) << name;
            EXPECT_EQ(bitmap->width, 2048) << name;
            EXPECT_EQ(bitmap->height, 2048) << name;
        }
    }
}

} // namespace
} // namespace Zelvo::Testing
