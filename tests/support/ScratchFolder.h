#pragma once

// A fresh folder for one test, removed with everything in it when the test ends, and the
// small file helpers the tests use on it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace helmaro::test {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_folder.empty(); ++attempt) {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("helmaro-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(folder, error)) {
                m_folder = utf8(folder);
            }
        }
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(std::u8string(m_folder.begin(), m_folder.end())),
                                    ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const { return m_folder + "/" + name; }

    // Writes `bytes` to a new file of that name and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // Every name in the folder, sorted: to see that nothing else was left behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(std::u8string(m_folder.begin(), m_folder.end())))) {
            found.push_back(utf8(entry.path().filename()));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // A path as UTF-8, as the program names files (on Windows, string() would give the ANSI
    // code page).
    static std::string utf8(const std::filesystem::path& path)
    {
        const std::u8string text = path.u8string();
        return {text.begin(), text.end()};
    }

    std::string m_folder;
};

// The bytes of a file; empty when it cannot be read.
inline std::string contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace helmaro::test
