#include "resources/ResourcePaths.h"

#include <QFile>

QString ResourcePaths::helpText(const QString& language) {
    const QString translated = QStringLiteral(":/tallyglass/help_%1.txt").arg(language);
    return QFile::exists(translated) ? translated : QStringLiteral(":/tallyglass/help.txt");
}

QString ResourcePaths::translationFolder() {
    return QStringLiteral(":/tallyglass/i18n");
}

QList<int> ResourcePaths::windowIconSizes() {
    return {TALLYGLASS_WINDOW_ICON_SIZES};
}

QString ResourcePaths::windowIcon(int size) {
    return QStringLiteral(":/tallyglass/icons/%1x%1/apps/tallyglass.png").arg(size);
}

QString ResourcePaths::pictureFolder() {
    return QStringLiteral(":/tallyglass/pictures");
}
