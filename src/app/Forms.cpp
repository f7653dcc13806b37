#include "Forms.h"

#include "Main.h"
#include "Read.h"
#include "Title.h"
#include "calc/Csp.h"
#include "calc/Tsp.h"
#include "sheet/File1.h"
#include "sheet/File2.h"

namespace helmaro {

TfrmMain* frmMain = nullptr;
TfrmTitle* frmTitle = nullptr;
TfrmCsp* frmCsp = nullptr;
TfrmFile2* frmFile2 = nullptr;
TfrmTsp* frmTsp = nullptr;
TfrmFile* frmFile = nullptr;
TfrmRead* frmRead = nullptr;

void createForms()
{
    frmMain = new TfrmMain;
    frmTitle = frmMain->titleWindow();
    frmCsp = new TfrmCsp;
    frmFile2 = new TfrmFile2(frmCsp);
    frmTsp = new TfrmTsp;
    frmFile = new TfrmFile(frmTsp);
    frmRead = new TfrmRead;

    // "ﾌｧｲﾙ,印刷" shows the data sheet window modally over its calculation window.
    QObject::connect(frmTsp, &CalcWindow::dataSheetRequested, frmFile, &QDialog::exec);
    QObject::connect(frmCsp, &CalcWindow::dataSheetRequested, frmFile2, &QDialog::exec);

    // "終了" on a calculation window closes the main window, which ends the program.
    for (CalcWindow* window : {static_cast<CalcWindow*>(frmCsp), static_cast<CalcWindow*>(frmTsp)}) {
        QObject::connect(window, &CalcWindow::quitRequested, frmMain, &QWidget::close);
    }
}

void destroyForms()
{
    delete frmRead;
    delete frmFile;
    delete frmTsp;
    delete frmFile2;
    delete frmCsp;
    delete frmMain; // owns the title window
    frmMain = nullptr;
    frmTitle = nullptr;
    frmCsp = nullptr;
    frmFile2 = nullptr;
    frmTsp = nullptr;
    frmFile = nullptr;
    frmRead = nullptr;
}

} // namespace helmaro
