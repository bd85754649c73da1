#include "lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// About a quarter of a second in all: far longer than any holder needs
// for an entry or a rewrite of a full tape, short enough not to be felt.
// The waits between them double from 1 ms: 255 ms before the last try.
constexpr int attempts = 9;

void pause(int attempt)
{
    const timespec wait{0, (1L << attempt) * 1000000L};
    ::nanosleep(&wait, nullptr);
}

} // namespace

TapeLock::TapeLock(const std::string &tapepath)
{
    const int fd = ::open((tapepath + ".lock").c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    struct stat status {};
    if (fd < 0)
        return;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (attempt + 1 < attempts)
            pause(attempt);
    }
    const int error = errno;
    ::close(fd);
    errno = error;
}

TapeLock::~TapeLock()
{
    // Closing lets the lock go.
    if (fd_ >= 0)
        ::close(fd_);
}
