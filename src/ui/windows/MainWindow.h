#pragma once

#include "core/text/Language.h"

// The main window: a small launcher for the two calculation windows, the design window, the
// about box and the usage text; closing it ends the program. Its creation shows the title window as the
// splash, which a single timer closes two seconds later.

#include <QMainWindow>
#include <QTimer>

class QPushButton;
class QToolButton;

namespace helmaro {

class TitleWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();

    // The windows the main window opens; whoever made the windows (WindowRegistry) shows them.
    enum class Opened
    {
        Tension,
        Compression,
        Design,
        TensionChecks,
        CompressionChecks,
        Usage, // modal
    };

    TitleWindow* titleWindow() const { return m_titleWindow; }
    QTimer& splashTimer() { return m_splashTimer; }

    void showTensionWindow();
    void showCompressionWindow();
    void showDesignWindow();
    void showAbout();
    void showUsage();
    void quit();
    void endSplash();
    // Remembers the language chosen in the menu and says that it holds from the next start.
    void chooseLanguageFromMenu(Language language);

signals:
    void opening(helmaro::MainWindow::Opened window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* addSpeedButton(const char* name, int x, const QString& hint, const char* icon,
                                const char* disabledIcon);

    TitleWindow* m_titleWindow = nullptr;
    QTimer m_splashTimer;
    QPushButton* m_tensionButton = nullptr;
};

} // namespace helmaro
