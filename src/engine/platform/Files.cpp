#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string());
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) Fail(path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }
    operator int() const { return _descriptor; }

private:
    int _descriptor;
};

void WriteAndFlush(const std::filesystem::path& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail(path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    if (fsync(file) != 0) Fail(path);
}

} // namespace

std::string Files::Read(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file, &status) != 0) Fail(path);
    if (!S_ISREG(status.st_mode)) Fail(path, EINVAL);
    std::string content(size_t(status.st_size), '\0');
    for (size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file, content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR) Fail(path);
        if (count == 0) content.resize(filled);
        if (count > 0) filled += size_t(count);
    }
    return content;
}

void Files::WriteAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    // Not named after the file, whose name may already be as long as a name can be.
    const std::filesystem::path temporary = folder / ("." + std::to_string(getpid()) + ".tmp");
    try {
        WriteAndFlush(temporary, content);
        std::filesystem::rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY));
}
