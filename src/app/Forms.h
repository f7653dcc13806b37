#pragma once

// The program's windows, one instance of each for the whole run, each reached through its
// program-wide reference. createForms makes them in the order of start-up; the main window's
// creation also makes the title window and shows it as the splash.

namespace helmaro {

class TfrmMain;
class TfrmTitle;
class TfrmCsp;
class TfrmTsp;
class TfrmRead;
class TfrmFile;
class TfrmFile2;

extern TfrmMain* frmMain;
extern TfrmTitle* frmTitle;
extern TfrmCsp* frmCsp;
extern TfrmFile2* frmFile2;
extern TfrmTsp* frmTsp;
extern TfrmFile* frmFile;
extern TfrmRead* frmRead;

void createForms();
void destroyForms();

} // namespace helmaro
