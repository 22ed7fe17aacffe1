#pragma once

#include <QList>
#include <QString>

// Where the data compiled into the program lives among Qt's resources.
namespace ResourcePaths {

// The help window's text in language (English when it has none), UTF-8
// with CR LF line ends.
QString helpText(const QString& language);

// The folder of the compiled translations, the program's and Qt's.
QString translationFolder();

// The window icon's sizes, small ones only: larger ones would be decoded and
// handed to the window system for every window.
QList<int> windowIconSizes();
QString windowIcon(int size);

// The folder of the pictures the program carries, for PictureStore.
QString pictureFolder();

} // namespace ResourcePaths
