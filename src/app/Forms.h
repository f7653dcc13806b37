#pragma once

// The program's windows, one instance of each for the whole run, each reached through its
// program-wide reference. createForms makes them in the order of start-up; the main window's
// creation also makes the title window and shows it as the splash.

class QWidget;

namespace helmaro {

class TfrmMain;
class TfrmTitle;
class TfrmCsp;
class TfrmTsp;
class TfrmRead;

extern TfrmMain* frmMain;
extern TfrmTitle* frmTitle;
extern TfrmCsp* frmCsp;
extern QWidget* frmFile2;
extern TfrmTsp* frmTsp;
extern QWidget* frmFile;
extern TfrmRead* frmRead;

void createForms();
void destroyForms();

} // namespace helmaro
