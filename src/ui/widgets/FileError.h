#pragma once

// A spring file or drawing that cannot be read or written, named by its full path. Like a
// stored-real overflow it ends the event handler and reaches the general error report.

#include "core/sheet/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <stdexcept>

namespace helmaro {

class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    static FileError cannotOpen(const QString& path, const FileFailure& failure)
    {
        return FileError(cannotOpenMessage(shown(path), failure));
    }
    static FileError cannotCreate(const QString& path, const FileFailure& failure)
    {
        return FileError(cannotCreateMessage(shown(path), failure));
    }

private:
    static std::string shown(const QString& path)
    {
        return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString();
    }
};

// A path from a dialog as the bytes the system knows the file by.
inline std::string systemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace helmaro
