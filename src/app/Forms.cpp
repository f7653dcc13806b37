#include "Forms.h"

#include "Main.h"
#include "Read.h"
#include "Title.h"
#include "calc/Csp.h"
#include "calc/Tsp.h"

namespace helmaro {

TfrmMain* frmMain = nullptr;
TfrmTitle* frmTitle = nullptr;
TfrmCsp* frmCsp = nullptr;
QWidget* frmFile2 = nullptr;
TfrmTsp* frmTsp = nullptr;
QWidget* frmFile = nullptr;
TfrmRead* frmRead = nullptr;

void createForms()
{
    frmMain = new TfrmMain;
    frmTitle = frmMain->titleWindow();
    frmCsp = new TfrmCsp;
    frmTsp = new TfrmTsp;
    frmRead = new TfrmRead;

    // "終了" on a calculation window closes the main window, which ends the program.
    for (CalcWindow* window : {static_cast<CalcWindow*>(frmCsp), static_cast<CalcWindow*>(frmTsp)}) {
        QObject::connect(window, &CalcWindow::quitRequested, frmMain, &QWidget::close);
    }
}

void destroyForms()
{
    delete frmRead;
    delete frmTsp;
    delete frmCsp;
    delete frmMain; // owns the title window
    frmMain = nullptr;
    frmTitle = nullptr;
    frmCsp = nullptr;
    frmTsp = nullptr;
    frmRead = nullptr;
}

} // namespace helmaro
