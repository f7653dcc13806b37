/*
 * Asks the user for a single path through a modal Qt file dialog; saving and opening differ in
 * their setup, then share one helper that runs the dialog and reads the answer.
 */
#include "ui/widgets/DialogFileChooser.h"

#include <QFileDialog>

namespace helmaro {

namespace {

// Qt takes the patterns from inside the parentheses, separated by spaces: "Images" with *.png and
// *.jpg gives "Images (*.png *.jpg)".
QString filterText(const FileFilter& filter)
{
    return filter.description + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

std::optional<QString> chosen(QFileDialog& dialog)
{
    // exec() blocks until the dialog closes; cancelling and an empty selection both come back as
    // nullopt, so constFirst() below never meets an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> DialogFileChooser::saveFile(QWidget* parent, const QString& folder,
                                                   const QString& proposedName, const FileFilter& filter)
{
    QFileDialog dialog(parent, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filterText(filter));
    dialog.selectFile(proposedName);
    return chosen(dialog);
}

std::optional<QString> DialogFileChooser::openFile(QWidget* parent, const QString& folder,
                                                   const FileFilter& filter)
{
    QFileDialog dialog(parent, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // the file need not exist: opening it then reports it
    dialog.setNameFilter(filterText(filter));
    return chosen(dialog);
}

} // namespace helmaro
