#include "app/library/picture_decoder.h"

#include "app/library/library_error.h"
#include "app/library/library_log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace tv {
namespace {

// A header can claim up to 65500 × 65500 pixels. Beyond these bounds a
// picture is refused before anything is allocated for it: 64 M pixels holds
// any camera's photo at full size (256 MB as RGB32), and libjpeg's own
// working memory (whole-image buffers of progressive files) is capped too.
constexpr std::int64_t kMaxOutputPixels = 64'000'000;
constexpr std::int64_t kMaxSourcePixels = 400'000'000;
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit would print and end the process; this returns to
// the setjmp in runDecode instead, with the message kept.
[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg reports missing or damaged data only as warnings and goes on with
// grey: such a picture is broken, and is refused. A baseline file that lacks
// only its closing marker warns of the early end while reading its last
// bits, with all data there; it is kept.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace output
    const int code = cinfo->err->msg_code;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    const bool needsEveryByte = decompress->progressive_mode || decompress->arith_code;
    if (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || (code == JWRN_JPEG_EOF && needsEveryByte))
        onError(cinfo);
    cinfo->err->num_warnings++;
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    qCDebug(lcLibrary, "JPEG warning: %s", text);
}

struct JpegJob {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    QImage image;
    QSize natural;
    const char* refusal; // a reason of our own to refuse the file
};

// Everything between setjmp and a possible longjmp works on *job through a
// pointer and creates no object that would need destroying, so the jump
// skips nothing.
bool runDecode(JpegJob* job, const unsigned char* data, unsigned long size, QSize maxSize)
{
    jpeg_decompress_struct* cinfo = &job->cinfo;
    cinfo->err = jpeg_std_error(&job->errors.pub);
    job->errors.pub.error_exit = onError;
    job->errors.pub.emit_message = onMessage;
    if (setjmp(job->errors.jump))
        return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    job->natural = QSize(int(cinfo->image_width), int(cinfo->image_height));
    if (std::int64_t(cinfo->image_width) * cinfo->image_height > kMaxSourcePixels) {
        job->refusal = "is too large a picture";
        return false;
    }

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        // Straight into QImage::Format_RGB32's byte order (0xffRRGGBB words).
        cinfo->out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        break;
    default:
        job->refusal = "has a colour space that cannot be shown";
        return false;
    }
    cinfo->scale_num = unsigned(jpegScaleEighths(job->natural, maxSize));
    cinfo->scale_denom = 8;
    jpeg_calc_output_dimensions(cinfo);
    if (std::int64_t(cinfo->output_width) * cinfo->output_height > kMaxOutputPixels) {
        job->refusal = "is too large a picture";
        return false;
    }

    job->image = QImage(int(cinfo->output_width), int(cinfo->output_height), QImage::Format_RGB32);
    if (job->image.isNull()) {
        job->refusal = "is too large a picture (out of memory)";
        return false;
    }
    jpeg_start_decompress(cinfo);
    JSAMPARRAY cmykRow = cmyk ? (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo),
                                                            JPOOL_IMAGE, cinfo->output_width * 4, 1)
                              : nullptr;
    while (cinfo->output_scanline < cinfo->output_height) {
        uchar* line = job->image.scanLine(int(cinfo->output_scanline));
        JSAMPROW row = cmyk ? cmykRow[0] : line;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            job->refusal = "stops decoding part way";
            return false;
        }
        if (!cmyk)
            continue;
        // Adobe writes CMYK inverted (0 = full ink); other writers do not.
        auto* pixels = reinterpret_cast<QRgb*>(line);
        const bool inverted = cinfo->saw_Adobe_marker;
        for (JDIMENSION x = 0; x < cinfo->output_width; ++x) {
            int c = row[4 * x], m = row[4 * x + 1], y = row[4 * x + 2], k = row[4 * x + 3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            pixels[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
        }
    }
    return true;
}

QImage decodeJpeg(std::string_view data, const std::string& fileName, QSize maxSize, QSize* naturalSize)
{
    JpegJob job{};
    const bool ok = runDecode(&job, reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<unsigned long>(data.size()), maxSize);
    jpeg_destroy_decompress(&job.cinfo);
    if (!ok) {
        const std::string reason =
            job.refusal ? std::string(job.refusal) + " (" + std::to_string(job.natural.width()) + " x " +
                              std::to_string(job.natural.height()) + ")"
                        : "is not a readable JPEG picture (" + std::string(job.errors.message) + ")";
        throw LibraryError(fileName + ": " + reason);
    }
    if (naturalSize)
        *naturalSize = job.natural;
    return std::move(job.image);
}

QImage decodeBmp(std::string_view data, const std::string& fileName, QSize* naturalSize)
{
    // Qt's reader refuses pictures beyond its own allocation limit.
    QImage image = QImage::fromData(QByteArrayView(data.data(), qsizetype(data.size())), "BMP");
    if (image.isNull())
        throw LibraryError(fileName + ": is not a readable BMP picture");
    if (naturalSize)
        *naturalSize = image.size();
    return image;
}

} // namespace

int jpegScaleEighths(QSize natural, QSize maxSize)
{
    if (maxSize.width() <= 0 || maxSize.height() <= 0 || natural.width() <= 0 || natural.height() <= 0)
        return 8;
    if (natural.width() <= maxSize.width() && natural.height() <= maxSize.height())
        return 8;
    // The fit scales by min(maxW / w, maxH / h); the smallest k with
    // k / 8 ≥ that factor is the smaller of the two ceilings.
    const auto ceilEighths = [](std::int64_t box, std::int64_t side) { return (8 * box + side - 1) / side; };
    const std::int64_t k = std::min(ceilEighths(maxSize.width(), natural.width()),
                                    ceilEighths(maxSize.height(), natural.height()));
    return int(std::clamp<std::int64_t>(k, 1, 8));
}

QImage decodePicture(std::string_view data, const std::string& fileName, QSize maxSize, QSize* naturalSize)
{
    if (data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0xFF &&
        static_cast<unsigned char>(data[1]) == 0xD8)
        return decodeJpeg(data, fileName, maxSize, naturalSize);
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
        return decodeBmp(data, fileName, naturalSize);
    throw LibraryError(fileName + ": is neither a BMP nor a JPEG picture");
}

} // namespace tv
