#include "support/TextFit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

qreal widestLine(const QFont& font, const QStringList& lines, const QPaintDevice* device) {
    // QFontMetricsF takes a non-const device only to read its resolution.
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device));
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// Regular and bold alike: a display sets part of its rows in bold.
qreal widestInEitherWeight(QFont font, const QStringList& lines, const QPaintDevice* device) {
    font.setBold(false);
    const qreal regular = widestLine(font, lines, device);
    font.setBold(true);
    return std::max(regular, widestLine(font, lines, device));
}

} // namespace

qreal TextFit::usableWidth(const QTextEdit* area) {
    area->ensurePolished();
    const QStyle* style = area->style();
    const int bar =
        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar()) +
        (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, area)
             ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, area)
             : 0);
    return area->width() - 2 * area->frameWidth() - bar - 2 * area->document()->documentMargin() -
           1;
}

void TextFit::fitCaption(QLabel* label, qreal room) {
    QFont font = label->font();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const qreal natural = widestLine(font, lines, label);
    if (natural <= room) {
        return;
    }
    // Advances scale with the stretch, give or take hinting: start from the
    // stretch the measured width asks for and step down only if rounding
    // still leaves the text too wide.
    int stretch =
        std::clamp(static_cast<int>(std::floor(100 * room / natural)), narrowestStretch, 99);
    font.setStretch(stretch);
    while (widestLine(font, lines, label) > room && stretch > narrowestStretch) {
        font.setStretch(--stretch);
    }
    while (widestLine(font, lines, label) > room && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

QFont TextFit::fixedPitchFont(const QString& characters) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setFixedPitch(true);
    // Measured rather than taken at its word: a system's monospace alias may
    // name a proportional face, a fixed-pitch face may not declare it, and a
    // face may declare it and still lack a character.
    if (keepsColumns(font, characters)) {
        return font;
    }
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family)) {
            continue;
        }
        QFont candidate = font;
        candidate.setFamilies({family});
        if (keepsColumns(candidate, characters)) {
            return candidate;
        }
    }
    return font;
}

bool TextFit::keepsColumns(QFont font, const QString& characters) {
    QString distinct = characters;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Large, so that no rounding of advances to whole pixels hides a difference.
    font.setPixelSize(64);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    qreal column = -1;
    for (const bool bold : {false, true}) {
        font.setBold(bold);
        const QFontMetricsF metrics(font);
        // The face itself: the metrics answer for fallback faces too.
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar character : distinct) {
            if (!face.supportsCharacter(character)) {
                return false;
            }
            const qreal advance = metrics.horizontalAdvance(character);
            if (column < 0) {
                column = advance;
            } else if (std::abs(advance - column) > 0.01) {
                return false;
            }
        }
    }
    return true;
}

QFont TextFit::fitLines(QFont font, int pixelSize, const QStringList& lines, qreal available,
                        const QPaintDevice* device) {
    for (; pixelSize >= 8; --pixelSize) {
        font.setPixelSize(pixelSize);
        font.setLetterSpacing(QFont::PercentageSpacing, 100);
        const qreal natural = widestInEitherWeight(font, lines, device);
        if (natural <= available) {
            return font;
        }
        // Percentage spacing scales every advance alike, so one measurement
        // gives the spacing; glyph advances rounded to whole pixels may need
        // a step or two less.
        for (qreal spacing = std::floor(1000 * available / natural) / 10;
             spacing >= tightestSpacing; spacing -= 0.5) {
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            if (widestInEitherWeight(font, lines, device) <= available) {
                return font;
            }
        }
    }
    return font;
}

qreal TextFit::tighteningFor(const QString& line, const QFont& font, qreal available,
                             const QPaintDevice* device) {
    QString shown = line;
    while (shown.endsWith(QLatin1Char(' '))) {
        shown.chop(1);
    }
    if (shown.isEmpty()) {
        return 0;
    }
    const qreal needed = widestLine(font, {shown}, device);
    if (needed <= available) {
        return 0;
    }
    // Absolute spacing in twentieths of a pixel, rounded towards tighter.
    return std::floor((available - needed) / shown.size() * 20.0) / 20.0;
}
