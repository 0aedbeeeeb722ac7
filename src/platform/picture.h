#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <memory>

class QPainter;

namespace platform {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A vector picture of the bundle. It is drawn at its own size in points and rendered at the
// device-pixel ratio of the screen it is drawn on, so it stays sharp at any scale.
class Picture {
public:
    // The picture stored under a bare name in the bundle's Resources folder ("switch_red" is
    // Resources/switch_red.svg): a new object at every call, or null when there is none.
    static PicturePtr openFromApp(const QString &name);
    static PicturePtr openFromFile(const QString &path);

    QSize size() const { return m_size; }
    void draw(QPainter &painter, qreal devicePixelRatio) const;
    // The rendering at one ratio; made on first use and kept, since pictures never change.
    QImage image(qreal devicePixelRatio) const;

private:
    explicit Picture(const QString &path);

    mutable QSvgRenderer m_renderer;
    QSize m_size;
    mutable QHash<int, QImage> m_renderings;
};

} // namespace platform
