#include "player/Cover.h"

#include "platform/File.h"

#include <QFile>
#include <QImageReader>

#include <stdexcept>

namespace tunavo {
namespace {

// Well above a cover scanned at 1200 dpi. A progressive JPEG takes memory for all of its pixels,
// however small it is shown.
constexpr qint64 MostPixels = 50'000'000;

std::runtime_error BadCover(const std::filesystem::path& path, const QString& reason)
{
    return std::runtime_error("Cannot read the JPEG picture " + path.native() + ": "
                              + reason.toStdString());
}

} // namespace

QPixmap LoadCover(const std::filesystem::path& path, QSize size, qreal pixelRatio)
{
    // By descriptor, since Qt cannot name a file whose path is not UTF-8.
    const platform::TInputFile file(path);
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly))
        throw BadCover(path, device.errorString());

    QImageReader reader(&device, "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (const QSize claimed = reader.size();
        qint64{claimed.width()} * claimed.height() > MostPixels)
        throw BadCover(path, "The picture is too large");

    reader.setScaledSize(size * pixelRatio);
    QPixmap cover = QPixmap::fromImageReader(&reader);
    if (cover.isNull())
        throw BadCover(path, reader.errorString());
    cover.setDevicePixelRatio(pixelRatio);
    return cover;
}

} // namespace tunavo
