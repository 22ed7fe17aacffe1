#include "app/PictureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
        const QImage image(path);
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
