#include "app/VersionData.h"

VersionData VersionData::tallyglass() {
    VersionData data;
    data.majorVersion = 1;
    data.minorVersion = 0;
    data.bugVersion = 0;
    data.nonReleaseVersion = 0;
    data.stageCode = Stage::development;
    data.longVersion = QStringLiteral("Tallyglass 1.0 \u00a9 2026 The Tallyglass developers");
    data.shortVersion = QStringLiteral("1.0");
    data.packageInfo = QStringLiteral("Tallyglass");
    return data;
}
