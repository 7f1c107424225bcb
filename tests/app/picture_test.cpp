/*
 * Checks ContentLibrary::loadPicture. JPEG files are decoded, including grey ones and four-channel
 * ones with or without the Adobe marker, and can be scaled down by eighths to cover a box; BMP
 * files always keep their size. Each failure throws LibraryError whose message starts with the
 * library-relative path. quadrants draws four known colours, encode saves them with Qt, and
 * cmykJpeg drives libjpeg directly to write CMYK data.
 */
#include "app/library/library_error.h"
#include "app/library/picture_decoder.h"
#include "library_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <jpeglib.h>

namespace tv::test {
namespace {

// Four quadrants: red, green / blue, white.
QImage quadrants(int width, int height)
{
    // For an odd size, the right and bottom quadrants take the extra pixel, so a width of 5 gives
    // 2 red columns and 3 green ones.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    p.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

// Saves at quality 95 into memory and returns the bytes; a failed save is reported with its format
// name.
std::string encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 95)) << format;
    return bytes.toStdString();
}

// A four-channel JPEG of one colour, as libjpeg writes it; with the Adobe
// marker the samples are stored inverted, as Adobe's programs write them.
std::string cmykJpeg(int c, int m, int y, int k, bool adobe)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer; it is copied into a string at the end and
    // released with std::free.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_CMYK);
    // This is set after jpeg_set_colorspace, which turns the Adobe marker on for CMYK, so that the
    // plain case can switch it off.
    cinfo.write_Adobe_marker = adobe;
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One row of 16 pixels with four samples each, written again for all 16 scanlines.
    unsigned char row[16 * 4];
    for (int x = 0; x < 16; ++x) {
        const int v[4] = {c, m, y, k};
        for (int i = 0; i < 4; ++i)
            row[4 * x + i] = static_cast<unsigned char>(adobe ? 255 - v[i] : v[i]);
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row;
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

// Allows 12 per channel, since JPEG coding shifts colours slightly.
void expectColour(const QImage& image, int x, int y, QColor expected)
{
    const QColor got = image.pixelColor(x, y);
    EXPECT_NEAR(got.red(), expected.red(), 12) << "at " << x << "," << y;
    EXPECT_NEAR(got.green(), expected.green(), 12) << "at " << x << "," << y;
    EXPECT_NEAR(got.blue(), expected.blue(), 12) << "at " << x << "," << y;
}

class PictureTest : public ::testing::Test {
  protected:
    std::string failure(std::string_view path, QSize maxSize = {})
    {
        try {
            library.loadPicture(path, maxSize);
        } catch (const LibraryError& e) {
            return e.what();
        }
        return "no error";
    }

    LibraryFixture fx;
    ContentLibrary library = fx.library();
};

// A baseline JPEG, named in a case other than the stored one, is decoded at full size, reports its
// natural size, comes back as RGB32 and keeps the colour of each quadrant.
TEST_F(PictureTest, DecodesAJpegWithLibjpeg)
{
    fx.write(QStringLiteral("UK/SLIDESHOW/Photo/001.jpg"), encode(quadrants(64, 48), "JPG"));
    QSize natural;
    const QImage image = library.loadPicture("C:\\Tessavelle\\uk\\slideshow\\PHOTO\\001.JPG", {}, &natural);
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(natural, QSize(64, 48));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    expectColour(image, 8, 8, Qt::red);
    expectColour(image, 56, 8, Qt::green);
    expectColour(image, 8, 40, Qt::blue);
    expectColour(image, 56, 40, Qt::white);
}

// The same red is expected from inverted samples with the Adobe marker and from plain samples
// without it, so the decoder must decide from the marker whether to invert.
TEST_F(PictureTest, DecodesGreyAndFourChannelJpegs)
{
    QImage grey(32, 32, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    fx.write(QStringLiteral("grey.jpg"), encode(grey, "JPG"));
    const QImage fromGrey = library.loadPicture("C:\\Tessavelle\\grey.jpg");
    EXPECT_EQ(fromGrey.size(), QSize(32, 32));
    expectColour(fromGrey, 16, 16, QColor(90, 90, 90));

    // C M Y K = 0 255 255 0 is red; 255 0 0 0 is cyan; K alone is black.
    const struct {
        const char* name;
        std::string bytes;
        QColor colour;
    } cases[] = {
        {"red-adobe.jpg", cmykJpeg(0, 255, 255, 0, true), Qt::red},
        {"red-plain.jpg", cmykJpeg(0, 255, 255, 0, false), Qt::red},
        {"cyan-adobe.jpg", cmykJpeg(255, 0, 0, 0, true), Qt::cyan},
        {"black-adobe.jpg", cmykJpeg(0, 0, 0, 255, true), Qt::black},
        {"paper-plain.jpg", cmykJpeg(0, 0, 0, 0, false), Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.write(QString::fromLatin1(c.name), c.bytes);
        const QImage image = library.loadPicture("C:\\Tessavelle\\" + std::string(c.name));
        ASSERT_EQ(image.size(), QSize(16, 16));
        expectColour(image, 8, 8, c.colour);
    }
}

// natural reports the size before decoding, while the returned image is the smallest eighth of
// that size that still covers the fitted size.
TEST_F(PictureTest, ScalesALargeJpegDownWhileItStillCoversTheBox)
{
    fx.write(QStringLiteral("big.jpg"), encode(quadrants(800, 600), "JPG"));
    QSize natural;
    // The fit of 800 x 600 into 100 x 100 is 100 x 75: one eighth, 100 x 75.
    const QImage eighth = library.loadPicture("C:\\Tessavelle\\big.jpg", QSize(100, 100), &natural);
    EXPECT_EQ(eighth.size(), QSize(100, 75));
    EXPECT_EQ(natural, QSize(800, 600));
    expectColour(eighth, 10, 10, Qt::red);
    expectColour(eighth, 90, 65, Qt::white);
    // Into 300 x 300 (fit 300 x 225) three eighths: 300 x 225.
    EXPECT_EQ(library.loadPicture("C:\\Tessavelle\\big.jpg", QSize(300, 300)).size(), QSize(300, 225));
    // A picture that fits already is left at its size.
    EXPECT_EQ(library.loadPicture("C:\\Tessavelle\\big.jpg", QSize(800, 600)).size(), QSize(800, 600));
}

// jpegScaleEighths gives k from 1 to 8 for a scale of k/8; in the first case the fit factor is
// min(920/1600, 620/1200) = 0.517, so 4/8 falls short and 5/8 covers it.
TEST(JpegScale, IsTheSmallestEighthThatCoversTheFit)
{
    const struct {
        QSize natural, box;
        int eighths;
    } cases[] = {
        {{1600, 1200}, {920, 620}, 5},                        // fit 827 x 620; 5/8 gives 1000 x 750
        {{800, 1200}, {920, 620}, 5},                         // fit 413 x 620; 5/8 gives 500 x 750
        {{921, 500}, {920, 620}, 8},                          // fit 920 x 499: no eighth below 1 reaches it
        {{1024, 500}, {690, 470}, 6},                         // fit 690 x 337; 6/8 gives 768 x 375
        {{400, 300}, {920, 620}, 8},                          // smaller than the box
        {{8000, 8000}, {920, 620}, 1},                        // fit 620 x 620; 1/8 gives 1000 x 1000
        {{65500, 10}, {1, 1}, 1},      {{1600, 1200}, {}, 8}, // no box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.natural.width() << "x" << c.natural.height());
        const int k = jpegScaleEighths(c.natural, c.box);
        EXPECT_EQ(k, c.eighths);
        // k of 1 has no smaller eighth and an empty box has no fit, so only the other cases check
        // that k - 1 would be too small.
        if (k > 1 && !c.box.isEmpty()) {
            // One eighth less would fall short of the fit in some direction.
            const double fit = std::min(double(c.box.width()) / c.natural.width(),
                                        double(c.box.height()) / c.natural.height());
            EXPECT_LT((k - 1) / 8.0, fit);
        }
    }
}

// A bitmap keeps its natural size whatever the box. The pixel checks are exact, and blue at the
// bottom-left with green at the top-right shows that rows are not flipped.
TEST_F(PictureTest, DecodesABmpWithQt)
{
    fx.write(QStringLiteral("maps/severn.bmp"), encode(quadrants(40, 20), "BMP"));
    QSize natural;
    const QImage image = library.loadPicture("c:\\Tessavelle\\MAPS\\Severn.bmp", QSize(10, 10), &natural);
    ASSERT_EQ(image.size(), QSize(40, 20)); // bitmaps are never scaled
    EXPECT_EQ(natural, QSize(40, 20));
    EXPECT_EQ(image.pixel(0, 19), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(39, 0), QColor(Qt::green).rgb());
}

// Cut, garbage and oversized JPEGs, a broken BMP, and data of neither kind each throw, with the
// relative path first and a reason that fits the case.
TEST_F(PictureTest, ABrokenPictureThrowsNamingTheFile)
{
    const std::string jpeg = encode(quadrants(64, 48), "JPG");
    const std::string progressive = [] {
        QImage image = quadrants(64, 48);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPG");
        writer.setProgressiveScanWrite(true);
        EXPECT_TRUE(writer.write(image));
        return bytes.toStdString();
    }();
    // A header that claims 65000 x 65000 pixels on a tiny file.
    std::string huge = jpeg;
    // The SOF0 marker is followed by a two-byte length and a one-byte precision, then height and
    // width as big-endian 16-bit numbers at offsets 5 and 7; 0xFD 0xE8 is 65000.
    const auto sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    huge[sof + 5] = char(0xFD);
    huge[sof + 6] = char(0xE8);
    huge[sof + 7] = char(0xFD);
    huge[sof + 8] = char(0xE8);

    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"half.jpg", jpeg.substr(0, jpeg.size() / 2), "is not a readable JPEG picture"},
        {"header.jpg", jpeg.substr(0, 300), "is not a readable JPEG picture"},
        {"soi.jpg", "\xFF\xD8", "is not a readable JPEG picture"},
        {"garbage.jpg", "\xFF\xD8" + std::string(2000, 'x'), "is not a readable JPEG picture"},
        {"progressive-half.jpg", progressive.substr(0, progressive.size() / 2),
         "is not a readable JPEG picture"},
        {"huge.jpg", huge, "is too large a picture (65000 x 65000)"},
        {"broken.bmp", "BM" + std::string(100, '\0'), "is not a readable BMP picture"},
        {"text.jpg", "hello", "is neither a BMP nor a JPEG picture"},
        {"empty.bmp", "", "is neither a BMP nor a JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.write(QStringLiteral("maps/") + QString::fromLatin1(c.name), c.bytes);
        const std::string message = failure("C:\\Tessavelle\\maps\\" + std::string(c.name));
        // rfind from position 0 only matches a prefix, so the message must begin with the relative
        // path and a colon.
        EXPECT_EQ(message.rfind("maps/" + std::string(c.name) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // A missing picture gives the same not-found message that readBytes gives.
    EXPECT_EQ(failure("C:\\Tessavelle\\maps\\GreatBritain.bmp"), "maps/GreatBritain.bmp: not found");
}

TEST_F(PictureTest, AJpegLackingOnlyItsClosingMarkerIsKept)
{
    const std::string jpeg = encode(quadrants(64, 48), "JPG");
    // Makes sure the encoder ended with the end-of-image marker, so dropping two bytes removes
    // exactly that marker.
    ASSERT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
    fx.write(QStringLiteral("no-eoi.jpg"), jpeg.substr(0, jpeg.size() - 2));
    const QImage image = library.loadPicture("C:\\Tessavelle\\no-eoi.jpg");
    ASSERT_EQ(image.size(), QSize(64, 48));
    // The bottom-right quadrant comes from the last data in the file.
    expectColour(image, 56, 40, Qt::white);
}

} // namespace
} // namespace tv::test
