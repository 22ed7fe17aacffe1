#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QPaintDevice;
class QTextEdit;

// Fitting text into the windows' fixed boxes. The designed sizes leave little
// room, and the fonts a system offers are wider or narrower than the designed
// ones; each fit measures a font once and computes the change it needs
// instead of trying one font after another, since every font tried is a font
// lookup and load.
class TextFit {
public:
    // Narrowest stretch and tightest letter spacing a fit may use, in per cent.
    static constexpr int narrowestStretch = 85;
    static constexpr qreal tightestSpacing = 90;

    // The width a line of a text area may take without wrapping: inside its
    // frame and document margins, with the vertical scroll bar showing (it
    // appears once the text or the user adds lines), and one pixel for the cursor.
    static qreal usableWidth(const QTextEdit* area);

    // Every line of the label within room: its font condensed a little first,
    // then made smaller only if that is not enough.
    static void fitCaption(QLabel* label, qreal room);

    // The system's fixed-pitch font, or an installed fixed-pitch family when
    // the system's choice is proportional: the symbol rows need their columns.
    static QFont fixedPitchFont();

    // font at pixelSize, or smaller, with the letter spacing that makes the
    // widest of lines (bold or not) fit available on device; the spacing is
    // tightened (down to tightestSpacing) before the size is reduced.
    static QFont fitLines(QFont font, int pixelSize, const QStringList& lines, qreal available,
                          const QPaintDevice* device);

    // The absolute letter spacing (zero or negative, in pixels) that makes line
    // fit available in font; trailing blanks never force a wrap.
    static qreal tighteningFor(const QString& line, const QFont& font, qreal available,
                               const QPaintDevice* device = nullptr);
};
