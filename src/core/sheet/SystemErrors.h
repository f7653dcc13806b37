#pragma once

// What the C library's descriptors and errno share on every system, for FileAccess.cpp and its
// system-specific parts (FileAccessPosix.cpp, FileAccessWindows.cpp).

#include "core/sheet/FileAccess.h"

#include <optional>
#include <string_view>

namespace helmaro {

// The failure that an errno value stands for.
FileFailure failureOfErrno(int error);

// All of `bytes` to a descriptor, every write checked.
std::optional<FileFailure> writeAll(int fd, std::string_view bytes);

} // namespace helmaro
