#pragma once

// The standard file dialogs behind the data sheet windows' file chooser: one filter entry, the
// proposed name, the overwrite question, no read-only check box, no default extension.

#include "ui/widgets/FileChooser.h"

namespace helmaro {

class DialogFileChooser : public FileChooser
{
public:
    std::optional<QString> saveFile(QWidget* parent, const QString& folder, const QString& proposedName,
                                    const FileFilter& filter) override;
    std::optional<QString> openFile(QWidget* parent, const QString& folder,
                                    const FileFilter& filter) override;
};

} // namespace helmaro
