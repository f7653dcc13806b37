#pragma once

// The main window: a small launcher for the two calculation windows, the about box and the
// usage text; closing it ends the program. Its creation shows the title window as the splash,
// which a single timer closes two seconds later.

#include <QMainWindow>
#include <QTimer>

class QPushButton;
class QToolButton;

namespace helmaro {

class TfrmTitle;

class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    TfrmMain();

    TfrmTitle* titleWindow() const { return m_frmTitle; }
    QTimer& splashTimer() { return m_timer1; }

    void btnTspClick();
    void btnCspClick();
    void K1Click();
    void H1Click();
    void Exit1Click();
    void Timer1Timer();
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* addSpeedButton(const char* name, int x, const QString& hint, const char* icon,
                                const char* disabledIcon);

    TfrmTitle* m_frmTitle = nullptr;
    QTimer m_timer1;
    QPushButton* m_btnTsp = nullptr;
};

} // namespace helmaro
