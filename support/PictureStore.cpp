#include "support/PictureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Format detection from content loads every image plugin (SVG, JPEG...) and
// the libraries behind them; a file whose suffix names a built-in format
// (our pictures are PNG) is read by that format alone. Anything else, or a
// file that does not read that way, still goes through full detection.
QImage readImage(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    return image.isNull() ? QImage(path) : image;
}

} // namespace

PictureStore& PictureStore::store() {
    static PictureStore instance;
    return instance;
}

QStringList PictureStore::searchFolders() {
    if (!store().m_folderOverride.isEmpty()) {
        return store().m_folderOverride;
    }
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir, QDir::cleanPath(appDir + QStringLiteral("/../share/tallyglass"))};
    const QString installed = QStringLiteral(TALLYGLASS_DATA_DIR);
    if (!folders.contains(installed)) {
        folders.append(installed);
    }
    return folders;
}

QPixmap PictureStore::picture(const QString& fileName) {
    PictureStore& self = store();
    if (const auto held = self.m_found.constFind(fileName); held != self.m_found.constEnd()) {
        return QPixmap::fromImage(*held);
    }
    for (const QString& folder : searchFolders()) {
        // Only absolute folders: a relative one would depend on the working directory.
        if (QDir::isRelativePath(folder)) {
            continue;
        }
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        const QImage image = readImage(path);
        if (!image.isNull()) {
            self.m_found.insert(fileName, image);
            return QPixmap::fromImage(image);
        }
    }
    return {};
}

void PictureStore::setSearchFolders(const QStringList& folders) {
    store().m_folderOverride = folders;
    forget();
}

void PictureStore::forget() {
    store().m_found.clear();
}
