/*
 * Loads SVG pictures and rasterises them. openFromFile() accepts only an existing file that parses
 * and has a non-empty size. openFromApp() looks for name.svg in the bundle's Resources folder and
 * warns once per missing name. image() renders once for each device-pixel ratio and caches the
 * result. draw() paints that cached image at the painter's origin.
 */
#include "picture.h"

#include "folderitem.h"

#include <QFileInfo>
#include <QPainter>
#include <QSet>
#include <QtMath>

namespace platform {

// m_size is declared after m_renderer, so the renderer is already loaded when its default size is
// read.
Picture::Picture(const QString &path) : m_renderer(path), m_size(m_renderer.defaultSize()) {}

PicturePtr Picture::openFromFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    PicturePtr picture(new Picture(path));
    // A picture with an empty default size is refused because it would render to an empty image.
    if (!picture->m_renderer.isValid() || picture->m_size.isEmpty())
        return nullptr;
    return picture;
}

PicturePtr Picture::openFromApp(const QString &name)
{
    // A NilObjectException from the bundle lookup is not caught here, so it reaches the caller.
    const FolderItemPtr resources = applicationBundleResources();
    PicturePtr picture;
    if (resources)
        picture = openFromFile(resources->path() + QLatin1Char('/') + name + QLatin1String(".svg"));
    if (!picture) {
        // Callers ask again while a picture is missing; say so once, not at every attempt.
        static QSet<QString> reported;
        // The set lives for the whole process, so each distinct name is warned about only once.
        if (!reported.contains(name)) {
            reported.insert(name);
            qWarning("Picture \"%s\" (%s.svg) could not be opened from the bundle's Resources",
                     qPrintable(name), qPrintable(name));
        }
    }
    return picture;
}

QImage Picture::image(qreal devicePixelRatio) const
{
    // The key is the ratio in hundredths: 1.5 gives 150 and 2.0 gives 200.
    const int key = qRound(devicePixelRatio * 100);
    auto cached = m_renderings.constFind(key);
    if (cached != m_renderings.cend())
        return *cached;

    // Sizes are rounded up. For example, a 25×25 picture at 1.5 gives 38×38 pixels.
    QImage image(qCeil(m_size.width() * devicePixelRatio),
                 qCeil(m_size.height() * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    {
        // The painter is scoped so that painting is finished before the image is tagged and
        // cached.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    // With the ratio set, the image draws at the picture's size in points, not at its size in
    // pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    m_renderings.insert(key, image);
    return image;
}

void Picture::draw(QPainter &painter, qreal devicePixelRatio) const
{
    painter.drawImage(QPointF(0, 0), image(devicePixelRatio));
}

} // namespace platform
