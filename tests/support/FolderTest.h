#pragma once

// A test with a scratch folder of its own, and the file helpers on it.

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace helmaro::test {

class FolderTest : public testing::Test
{
protected:
    std::string path(const std::string& name) const { return m_folder.path(name); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        return m_folder.write(name, bytes);
    }
    std::vector<std::string> names() const { return m_folder.names(); }

    ScratchFolder m_folder;
};

} // namespace helmaro::test
