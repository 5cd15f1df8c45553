#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

namespace {

constexpr std::string_view TemporaryPrefix = ".", TemporaryExtension = ".tmp";

// Not named after the file, whose name may already be as long as a name can be.
std::filesystem::path TemporaryFileIn(const std::filesystem::path& folder, pid_t writer) {
    return folder / (std::string(TemporaryPrefix) + std::to_string(writer) + std::string(TemporaryExtension));
}

/// The process that wrote a temporary file of that name, or 0 when the name is not exactly one of ours.
pid_t WriterOf(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporaryExtension)) return 0;
    name.remove_prefix(TemporaryPrefix.size());
    name.remove_suffix(TemporaryExtension.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), writer);
    // Compared as text too, so that "+1", "-1" or "01" are not taken for ours.
    const bool exact = error == std::errc{} && end == name.data() + name.size() && std::to_string(writer) == name;
    return exact && writer > 0 ? writer : 0;
}

/// This program writes and renames within one call, so its own pid names only a leftover of an earlier one.
bool IsRunningElsewhere(pid_t process) { return process != getpid() && (kill(process, 0) == 0 || errno == EPERM); }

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
    const std::filesystem::path temporary = TemporaryFileIn(folder, getpid());
    try {
        WriteAndFlush(temporary, content);
        std::filesystem::rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY));
}

void Files::RemoveLeftovers(const std::filesystem::path& folder) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const pid_t writer = WriterOf(entry.path().filename().native());
        if (writer && std::filesystem::is_regular_file(entry.symlink_status()) && !IsRunningElsewhere(writer))
            std::filesystem::remove(entry.path());
    }
}
