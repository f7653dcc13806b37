#pragma once

// The usage window: a fixed page of text on what the program does, how to use it and its
// cautions, which cannot be edited, selected or focused.

#include <QDialog>

class QPlainTextEdit;

namespace helmaro {

class UsageWindow : public QDialog
{
    Q_OBJECT

public:
    UsageWindow();

    QPlainTextEdit* textView() const { return m_text; }

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace helmaro
