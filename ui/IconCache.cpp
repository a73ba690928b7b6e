/*
 * Keeps two process-wide hashes: one of QIcons by path, and one of rendered pixmaps keyed by path,
 * size and device pixel ratio. pixmap() fills a missing entry from icon(), so both caches draw on
 * the single QIcon made for each path. Only these two functions reach the hashes, and neither
 * removes an entry.
 */
#include "ui/IconCache.h"

#include <QGuiApplication>
#include <QHash>

namespace {

struct PixmapKey
{
    QString path;
    int size;
    qreal ratio;

    bool operator==(const PixmapKey &other) const
    {
        return size == other.size && ratio == other.ratio && path == other.path;
    }
};

uint qHash(const PixmapKey &key, uint seed = 0)
{
    // The ratio is hashed as whole hundredths, so 1.25 hashes as 125, while operator== still
    // compares the exact ratio.
    return ::qHash(key.path, seed) ^ ::qHash(key.size, seed) ^ ::qHash(qRound(key.ratio * 100), seed);
}

QHash<QString, QIcon> &icons()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

QHash<PixmapKey, QPixmap> &pixmaps()
{
    static QHash<PixmapKey, QPixmap> cache;
    return cache;
}

} // namespace

QIcon IconCache::icon(const QString &path)
{
    if (path.isEmpty())
        return QIcon();
    auto found = icons().constFind(path);
    if (found == icons().constEnd())
        found = icons().insert(path, QIcon(path));
    return found.value();
}

QPixmap IconCache::pixmap(const QString &path, int size)
{
    if (path.isEmpty())
        return QPixmap();
    // QIcon::pixmap() renders for the application's ratio: a change of it asks for a new one.
    const PixmapKey key{path, size, qApp ? qApp->devicePixelRatio() : 1.0};
    auto found = pixmaps().constFind(key);
    if (found == pixmaps().constEnd())
        found = pixmaps().insert(key, icon(path).pixmap(size, size));
    return found.value();
}
