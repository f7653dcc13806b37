#pragma once

// The file dialogs of the data sheet windows, behind an interface so that tests can answer
// them. A filter has one entry: a description and its patterns.

#include "core/sheet/SpringKind.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace helmaro {

struct FileFilter
{
    QString description;
    QStringList patterns;
};

// A kind's data files: its caption, and its extension as written, in small and in capital letters.
FileFilter fileFilterOf(SpringKind kind);

class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The path to save to, after the dialog has asked before replacing an existing file;
    // nullopt when cancelled. No extension is added to a name typed without one. The dialog
    // starts in `folder` (none: its own choice).
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& folder,
                                            const QString& proposedName, const FileFilter& filter) = 0;
    // The path to open (it need not exist); nullopt when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& folder,
                                            const FileFilter& filter) = 0;
};

} // namespace helmaro
