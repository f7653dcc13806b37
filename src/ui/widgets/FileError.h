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

// A path from a dialog as the bytes the core's file access takes: the file system's own bytes on
// POSIX systems, UTF-8 on Windows (where the core opens files by their UTF-16 names; the ANSI
// code page cannot name every file).
inline std::string systemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// The reverse: a path as the program's arguments give it (see systemPath) as Qt names it.
inline QString qtPath(const std::string& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

} // namespace helmaro
