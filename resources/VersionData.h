#pragma once

#include <QString>

// The program's version record; the executable's Windows resources carry the
// same values, generated from the same CMake variables.
struct VersionData {
    enum class Stage { development = 0, alpha = 1, beta = 2, final = 3 };

    // The program's name, as windows and messages show it.
    QString name;
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;
    int nonReleaseVersion = 0;
    Stage stageCode = Stage::development;
    QString longVersion;
    QString shortVersion;
    QString packageInfo;
    // The installed desktop entry's name, without ".desktop".
    QString desktopFileName;
    // The rights sign, the years and the makers.
    QString copyright;
    // The makers, in English: the name that the translations translate.
    QString vendor;

    static VersionData tallyglass();
};
