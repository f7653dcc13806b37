#pragma once

// The usage window: a fixed page of text on what the program does, how to use it and its
// cautions, which cannot be edited, selected or focused.

#include <QDialog>

class QPlainTextEdit;

namespace helmaro {

class TfrmRead : public QDialog
{
    Q_OBJECT

public:
    TfrmRead();

    QPlainTextEdit* memo() const { return m_memo1; }

    void btnCloseClick();

private:
    QPlainTextEdit* m_memo1 = nullptr;
};

} // namespace helmaro
