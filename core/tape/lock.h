#pragma once

#include <string>

// The lock that every Kalvex process takes on a tape before it changes the
// file: an flock on a file beside it, which stays when the lock is let go.
// A holder keeps it for one write or one rewrite at most, so a short wait
// is enough; the window never waits longer than that.
class TapeLock {
public:
    // Tries for a moment; check held() after.
    explicit TapeLock(const std::string &tapepath);
    TapeLock(const TapeLock &) = delete;
    TapeLock &operator=(const TapeLock &) = delete;
    ~TapeLock();

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
