#include "store/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine::store {
namespace {

std::string systemError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// mkostemp's pattern: six letters or digits take the place of the Xs.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

bool isTemporaryLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isTemporaryName(std::string_view name, std::string_view fileName) {
    if (name.size() != fileName.size() + kTemporarySuffix.size() || !name.starts_with(fileName) ||
        name[fileName.size()] != '.')
        return false;
    const std::string_view letters = name.substr(fileName.size() + 1);
    return std::all_of(letters.begin(), letters.end(), isTemporaryLetter);
}

// A temporary file beside the file it will replace, open and locked until it is renamed or given up, so
// that removeLeftoverTemporaries knows it is in use.
struct Temporary {
    std::string path;
    int fd = -1;

    Temporary() = default;
    ~Temporary() { close(); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    void close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    void discard() {
        ::unlink(path.c_str());
        close();
    }
};

// The temporary file is made readable by its owner alone; a file it replaces keeps its own permissions.
bool keepModeOf(const std::filesystem::path& file, int fd) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT;
    return ::fchmod(fd, status.st_mode & 07777) == 0;
}

// Writes the bytes to a new temporary file beside `file` and makes them durable; false, with the reason.
bool writeTemporary(const std::filesystem::path& file, std::string_view bytes, Temporary& temporary,
                    std::string& error) {
    temporary.path = file.string() + std::string(kTemporarySuffix);
    temporary.fd = ::mkostemp(temporary.path.data(), O_CLOEXEC);
    if (temporary.fd < 0) {
        error = systemError("cannot create a temporary file");
        return false;
    }
    bool ok = ::flock(temporary.fd, LOCK_EX) == 0;
    if (!ok)
        error = systemError("cannot lock the temporary file");
    if (ok && !keepModeOf(file, temporary.fd)) {
        ok = false;
        error = systemError("cannot give the temporary file the mode of the file");
    }
    if (ok && !writeAll(temporary.fd, bytes)) {
        ok = false;
        error = systemError("cannot write");
    }
    if (ok && ::fsync(temporary.fd) != 0) {
        ok = false;
        error = systemError("cannot sync");
    }
    if (!ok)
        temporary.discard();
    return ok;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// Removes `candidate` if it is a plain file that no one holds locked.
bool removeIfUnheld(const std::filesystem::path& candidate) {
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool removed = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(candidate.c_str()) == 0;
    ::close(fd);
    return removed;
}

// The rename itself lives in the folder; syncing the folder makes it survive a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = folderOf(file);
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create the folder: " + folderError.message();
        return false;
    }
    Temporary temporary;
    if (!writeTemporary(file, bytes, temporary, error))
        return false;
    if (::rename(temporary.path.c_str(), file.c_str()) != 0) {
        error = systemError("cannot rename the temporary file");
        temporary.discard();
        return false;
    }
    temporary.close();
    syncFolder(folder);
    return true;
}

bool keepCopyBeside(const std::filesystem::path& file, const std::filesystem::path& copy,
                    std::string& error) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        error = systemError("cannot look at the file");
        return false;
    }
    if (::unlink(copy.c_str()) != 0 && errno != ENOENT) {
        error = systemError("cannot remove the older copy");
        return false;
    }
    if (::link(file.c_str(), copy.c_str()) == 0) {
        syncFolder(folderOf(copy));
        return true;
    }
    // A folder whose file system has no hard links: a copy of the bytes.
    std::error_code copyError;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, copyError);
    if (copyError) {
        error = "cannot copy the file: " + copyError.message();
        return false;
    }
    syncFolder(folderOf(copy));
    return true;
}

int removeLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryName(entry->path().filename().string(), fileName))
            candidates.push_back(entry->path());
    }
    return static_cast<int>(std::count_if(candidates.begin(), candidates.end(), removeIfUnheld));
}

}  // namespace engine::store
