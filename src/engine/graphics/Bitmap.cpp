#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

// clang-format off: jpeglib needs the declarations of stdio first.
#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>
// clang-format on

namespace Zelvo::Engine {
namespace {

constexpr int Channels = 4;
/// Beyond this a picture is refused, whatever it would be shrunk to: reading it would take seconds.
constexpr std::int64_t MostPixels = std::int64_t{8192} * 8192;
/// What a progressive JPEG may hold of its picture at once.
constexpr long MostJpegMemory = 64L << 20;
/// A progressive JPEG of more scans is refused: each scan reads the whole picture again.
constexpr int MostJpegScans = 256;

/// Held by the one picture that is being read while it is held whole (a JPEG of many scans, an interlaced PNG that
/// shrinks by less than half), so that such pictures read at once cost one of them.
std::mutex wholePictureTurn;

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

/// The size within `longestSide` that keeps the picture's shape; the picture's own when it fits.
std::pair<int, int> FittedSize(int width, int height, int longestSide) {
    const int longer = std::max(width, height);
    if (longer <= longestSide) return {width, height};
    const auto scaled = [&](int side) {
        return static_cast<int>(std::max<std::int64_t>(1, (std::int64_t{side} * longestSide + longer / 2) / longer));
    };
    return {scaled(width), scaled(height)};
}

/// Builds the result from the picture's rows, which come from the top. A shrunk pixel is the mean of the pixels that
/// fall on it, so only one row of sums is kept.
class Shrinker {
public:
    Shrinker(int sourceWidth, int sourceHeight, std::pair<int, int> size)
        : _sourceWidth(sourceWidth), _sourceHeight(sourceHeight), _bitmap{size.first, size.second, {}} {
        _bitmap.rgba.resize(static_cast<std::size_t>(Area(_bitmap.width, _bitmap.height)) * Channels);
        if (IsIdentity()) return;
        _sums.resize(static_cast<std::size_t>(_bitmap.width) * Channels);
        _columnShares = Shares(sourceWidth, _bitmap.width);
        _rowShares = Shares(sourceHeight, _bitmap.height);
    }

    bool IsIdentity() const { return _bitmap.width == _sourceWidth && _bitmap.height == _sourceHeight; }
    /// Where a row of the result lies.
    std::uint8_t* RowOf(int y) { return _bitmap.rgba.data() + Area(_bitmap.width, y) * Channels; }

    /// Takes the next row of the picture.
    void Add(int y, const std::uint8_t* pixels) {
        if (IsIdentity()) {
            std::copy_n(pixels, std::ptrdiff_t{_bitmap.width} * Channels, RowOf(y));
            return;
        }
        const int row = TargetOf(y, _sourceHeight, _bitmap.height);
        if (row != _row) {
            Flush();
            _row = row;
        }
        for (int x = 0; x < _sourceWidth; ++x) {
            std::uint64_t* sum = _sums.data() + std::ptrdiff_t{TargetOf(x, _sourceWidth, _bitmap.width)} * Channels;
            for (int c = 0; c < Channels; ++c) sum[c] += pixels[std::ptrdiff_t{x} * Channels + c];
        }
    }

    Bitmap Finish() && {
        Flush();
        return std::move(_bitmap);
    }

private:
    static std::ptrdiff_t Area(int width, int height) { return std::ptrdiff_t{width} * height; }
    static int TargetOf(int source, int sourceSide, int side) {
        return static_cast<int>(std::int64_t{source} * side / sourceSide);
    }
    /// How many source pixels fall on each pixel of the result.
    static std::vector<std::uint64_t> Shares(int sourceSide, int side) {
        std::vector<std::uint64_t> shares(static_cast<std::size_t>(side));
        for (int source = 0; source < sourceSide; ++source) {
            ++shares[static_cast<std::size_t>(TargetOf(source, sourceSide, side))];
        }
        return shares;
    }

    void Flush() {
        if (IsIdentity() || _row < 0) return;
        std::uint8_t* out = RowOf(_row);
        const std::uint64_t rowShare = _rowShares[static_cast<std::size_t>(_row)];
        for (int x = 0; x < _bitmap.width; ++x) {
            const std::uint64_t share =
                std::max<std::uint64_t>(1, rowShare * _columnShares[static_cast<std::size_t>(x)]);
            for (int c = 0; c < Channels; ++c) {
                std::uint64_t& sum = _sums[static_cast<std::size_t>(x) * Channels + static_cast<std::size_t>(c)];
                out[std::ptrdiff_t{x} * Channels + c] =
                    static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (sum + share / 2) / share));
                sum = 0;
            }
        }
    }

    int _sourceWidth, _sourceHeight;
    Bitmap _bitmap;
    std::vector<std::uint64_t> _sums; ///< Per channel, for the row of the result under way.
    std::vector<std::uint64_t> _columnShares, _rowShares;
    int _row = -1;
};

// Both libraries report errors by a long jump. Nothing between the jump and its landing has a destructor to run: the
// objects that a reading makes belong to its reader, which is made before the landing, and only the libraries' frames
// lie between.

struct PngInput {
    std::string_view bytes;
    std::size_t read = 0;
};

void ReadPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (input.bytes.size() - input.read < size) png_error(png, "The picture ends too soon.");
    std::copy_n(input.bytes.data() + input.read, size, data);
    input.read += size;
}

[[noreturn]] void LandPngFailure(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp, png_const_charp) {}

struct PngReader {
    PngReader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &LandPngFailure, &IgnorePngWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    std::unique_lock<std::mutex> turn; ///< Of a picture held whole; first, so that it is let go of after the pixels.
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::optional<Shrinker> result;
    std::vector<std::uint8_t> pixels; ///< A row, or the whole picture.
    std::vector<png_bytep> rows;
};

constexpr int LastPass = 6; ///< Of an interlaced picture: every odd row, whole.

/// The landing of the long jumps, whose objects are all the reader's.
bool ReadPng(PngReader& reader, PngInput& input, int longestSide) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png))) return false; // NOLINT(cert-err52-cpp): the library's way of failing
    png_set_read_fn(png, &input, &ReadPngBytes);
    png_read_info(png, info);

    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (std::int64_t{width} * height > MostPixels) return false;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);

    const std::pair<int, int> size = FittedSize(width, height, longestSide);
    const auto rowBytes = static_cast<std::size_t>(width) * Channels;
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != rowBytes) return false;
        reader.result.emplace(width, height, size);
        reader.pixels.resize(rowBytes);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reader.pixels.data(), nullptr);
            reader.result->Add(y, reader.pixels.data());
        }
        return true;
    }

    // The odd rows are enough for a picture that shrinks to half its height or less; they come last, in order.
    const int oddRows = static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(height), LastPass));
    if (oddRows >= size.second && size != std::pair(width, height)) {
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != rowBytes) return false;
        reader.result.emplace(width, oddRows, size);
        reader.pixels.resize(rowBytes);
        for (int pass = 0; pass <= LastPass; ++pass) {
            const auto columns = PNG_PASS_COLS(static_cast<png_uint_32>(width), pass);
            const auto rows = static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(height), pass));
            for (int y = 0; columns > 0 && y < rows; ++y) {
                png_read_row(png, reader.pixels.data(), nullptr);
                if (pass == LastPass) reader.result->Add(y, reader.pixels.data());
            }
        }
        return true;
    }

    // Otherwise the picture is at most twice the result's size each way.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != rowBytes) return false;
    reader.result.emplace(width, height, size);
    const bool isWhole = reader.result->IsIdentity();
    if (!isWhole) {
        reader.turn = std::unique_lock(wholePictureTurn);
        reader.pixels.resize(rowBytes * static_cast<std::size_t>(height));
    }
    reader.rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        reader.rows[static_cast<std::size_t>(y)] =
            isWhole ? reader.result->RowOf(y) : reader.pixels.data() + rowBytes * static_cast<std::size_t>(y);
    }
    png_read_image(png, reader.rows.data());
    for (int y = 0; !isWhole && y < height; ++y) reader.result->Add(y, reader.rows[static_cast<std::size_t>(y)]);
    return true;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int longestSide) {
    PngReader reader;
    if (!reader.info) return std::nullopt;
    PngInput input{bytes};
    if (!ReadPng(reader, input, longestSide)) return std::nullopt;
    return std::move(*reader.result).Finish();
}

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf landing;
};

[[noreturn]] void LandJpegFailure(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->landing, 1);
}
void IgnoreJpegMessage(j_common_ptr) {}

void LimitJpegScans(j_common_ptr jpeg) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
    if (decompress->input_scan_number > MostJpegScans) LandJpegFailure(jpeg);
}

struct JpegReader {
    JpegReader() {
        jpeg.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = &LandJpegFailure;
        failure.manager.output_message = &IgnoreJpegMessage;
        progress.progress_monitor = &LimitJpegScans;
    }
    ~JpegReader() {
        if (isCreated) jpeg_destroy_decompress(&jpeg);
    }

    jpeg_decompress_struct jpeg{};
    JpegFailure failure{};
    jpeg_progress_mgr progress{};
    bool isCreated = false;
    std::optional<Shrinker> result;
    std::vector<std::uint8_t> row;
    std::unique_lock<std::mutex> turn; ///< Of a picture of many scans, until the library has let go of it.
};

/// The smallest of libjpeg's own scales, in eighths, that is not below the size wanted; it spares most of the work.
unsigned JpegScale(int width, int height, std::pair<int, int> size) {
    for (unsigned eighths = 1; eighths < 8; ++eighths) {
        if (std::int64_t{width} * eighths >= std::int64_t{size.first} * 8 &&
            std::int64_t{height} * eighths >= std::int64_t{size.second} * 8) {
            return eighths;
        }
    }
    return 8;
}

/// Print software saves its inks inverted, as an Adobe marker tells: each colour is then what is left of it, times the
/// black that is left.
void InkToLight(std::vector<std::uint8_t>& row) {
    for (std::size_t at = 0; at + Channels <= row.size(); at += Channels) {
        const unsigned black = row[at + 3];
        for (std::size_t c = 0; c < 3; ++c) row[at + c] = static_cast<std::uint8_t>((row[at + c] * black + 127) / 255);
        row[at + 3] = 0xFF;
    }
}

/// As ReadPng.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, int longestSide) {
    jpeg_decompress_struct& jpeg = reader.jpeg;
    if (setjmp(reader.failure.landing)) return false; // NOLINT(cert-err52-cpp): the library's way of failing
    jpeg_create_decompress(&jpeg);
    reader.isCreated = true;
    jpeg.mem->max_memory_to_use = MostJpegMemory;
    jpeg.progress = &reader.progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;

    const int width = static_cast<int>(jpeg.image_width), height = static_cast<int>(jpeg.image_height);
    if (width < 1 || height < 1 || std::int64_t{width} * height > MostPixels) return false;
    if (jpeg_has_multiple_scans(&jpeg)) reader.turn = std::unique_lock(wholePictureTurn);
    const std::pair<int, int> size = FittedSize(width, height, longestSide);
    // The library turns no ink into light: that is done here, row by row.
    const bool isInk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg.scale_num = JpegScale(width, height, size);
    jpeg.scale_denom = 8;
    jpeg_start_decompress(&jpeg);

    const int scaledWidth = static_cast<int>(jpeg.output_width), scaledHeight = static_cast<int>(jpeg.output_height);
    if (jpeg.output_components != Channels) return false;
    reader.result.emplace(scaledWidth, scaledHeight, FittedSize(scaledWidth, scaledHeight, longestSide));
    reader.row.resize(static_cast<std::size_t>(scaledWidth) * Channels);
    while (jpeg.output_scanline < jpeg.output_height) {
        const int y = static_cast<int>(jpeg.output_scanline);
        JSAMPROW rows[] = {reader.row.data()};
        if (jpeg_read_scanlines(&jpeg, rows, 1) != 1) return false;
        if (isInk) InkToLight(reader.row);
        reader.result->Add(y, reader.row.data());
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int longestSide) {
    JpegReader reader;
    if (!ReadJpeg(reader, bytes, longestSide)) return std::nullopt;
    return std::move(*reader.result).Finish();
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
    if (longestSide < 1) throw std::invalid_argument("A picture's side must be at least 1.");
    try {
        if (IsPng(bytes)) return DecodePng(bytes, longestSide);
        if (IsJpeg(bytes)) return DecodeJpeg(bytes, longestSide);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return std::nullopt;
}

std::string Bitmap::EncodePng() const {
    if (width < 1 || height < 1 || std::ssize(rgba) != std::int64_t{width} * height * Channels) {
        throw std::invalid_argument("The bitmap's size does not match its pixels.");
    }
    const auto append = [](void* png, void* piece, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(piece), static_cast<std::size_t>(size));
    };
    std::string png;
    stbi_write_png_to_func(append, &png, width, height, Channels, rgba.data(), width * Channels);
    return png;
}

} // namespace Zelvo::Engine
