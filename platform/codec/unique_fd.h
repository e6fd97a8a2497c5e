// A file descriptor closed when it goes out of scope.
#pragma once

#include <unistd.h>

namespace kxcodec {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { if (fd_ >= 0) close(fd_); }

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (it can report a failed write).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace kxcodec
