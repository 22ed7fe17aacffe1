#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

// The about box, which is also the start-up screen: a frameless white box with
// a picture and a credit line. A click, a key press or its one-shot timer hides
// it and shows the calculator. It is only ever hidden, never closed, and its
// timer, started when the box is first drawn, is never stopped.
class AboutWnd : public QWidget {
    Q_OBJECT

public:
    explicit AboutWnd(QWidget* parent = nullptr);

    QLabel* StaticText2() const { return m_staticText2; }
    QTimer* Timer1() const { return m_timer1; }
    QLabel* Canvas1() const { return m_canvas1; }

    // The picture "Emblem350.png", or a null pixmap when it cannot be found.
    static QPixmap Emblem350();

    void Timer1_Action();
    bool Event_MouseDown(int x, int y);
    bool Event_KeyDown(const QString& key);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createLayout();
    void createControls();
    static void dismiss();

    QLabel* m_staticText2 = nullptr;
    QTimer* m_timer1 = nullptr;
    QLabel* m_canvas1 = nullptr;
    bool m_firstDrawn = false;
};
