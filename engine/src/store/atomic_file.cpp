#include "store/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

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

// Writes the bytes to a new temporary file beside `file` and makes them durable; returns its path or empty.
std::string writeTemporary(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot create a temporary file");
        return {};
    }
    bool ok = writeAll(fd, bytes);
    if (!ok)
        error = systemError("cannot write");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = systemError("cannot sync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = systemError("cannot close");
    }
    if (ok)
        return temporary;
    ::unlink(temporary.c_str());
    return {};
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
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create the folder: " + folderError.message();
        return false;
    }
    const std::string temporary = writeTemporary(file, bytes, error);
    if (temporary.empty())
        return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = systemError("cannot rename the temporary file");
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace engine::store
