#pragma once

// A spring file that cannot be read or written, named by its full path. Like a stored-real
// overflow it ends the event handler and reaches the general error report.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <stdexcept>

namespace helmaro {

class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    static FileError cannotOpen(const QString& path)
    {
        return FileError(message("ﾌｧｲﾙ %1 は開けません", path));
    }
    static FileError cannotCreate(const QString& path)
    {
        return FileError(message("ﾌｧｲﾙ %1 を作成できません", path));
    }
    static FileError tooLarge() { return FileError("文字列の大きさが ﾒﾓ の制限を越えました"); }

private:
    static std::string message(const char* pattern, const QString& path)
    {
        const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        return QString::fromUtf8(pattern).arg(full).toStdString();
    }
};

} // namespace helmaro
