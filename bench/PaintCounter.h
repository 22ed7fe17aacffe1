#pragma once

#include <QObject>

// Counts the paint events a widget receives (the filter only looks).
class PaintCounter : public QObject {
    Q_OBJECT

public:
    explicit PaintCounter(QObject* watched);

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};
