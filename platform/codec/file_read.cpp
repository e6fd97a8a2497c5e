#include "file_read.h"

#include "unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kxcodec {

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    // Non-blocking, so that opening a FIFO cannot hang; it is refused right after.
    UniqueFd fd(open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // the file shrank while we read it: decode what is there
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return true;
}

}  // namespace kxcodec
