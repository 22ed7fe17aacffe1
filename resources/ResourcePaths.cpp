#include "resources/ResourcePaths.h"

QString ResourcePaths::helpText() {
    return QStringLiteral(":/tallyglass/help.txt");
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
