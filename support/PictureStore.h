#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures looked up by file name in the program's own data folder (the
// installation's data folder for an installed program, the program's folder
// in a build), never in the current working directory. A found picture is
// held for the rest of the run; a missing one is asked for again on the next
// lookup.
class PictureStore {
public:
    // A null pixmap when no folder holds the file.
    static QPixmap picture(const QString& fileName);

    static QStringList searchFolders();
    // The folders that belong to a program in programFolder.
    static QStringList searchFoldersFor(const QString& programFolder);

    // Tests point the lookup somewhere else; an empty list restores the defaults.
    static void setSearchFolders(const QStringList& folders);
    static void forget();

private:
    static PictureStore& store();

    // Held as images: they may outlive the application object, pixmaps may not.
    QHash<QString, QImage> m_found;
    QStringList m_folderOverride;
};
