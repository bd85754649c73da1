#include "tape/tapefile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A tape of Tape::capacity of the longest entries is under 2 MiB; a file
// that keeps growing in one long run is read from its last part only.
constexpr off_t readlimit = 16 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

bool writeall(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

std::string entrytext(const ukalvex::TapeEntry &entry)
{
    return (entry.startsgroup ? "\n" : "") + entry.line() + '\n';
}

// Reads the file's last readlimit bytes, or nothing and false if it is no
// regular file that can be read.
bool readfile(const std::string &path, std::string &text, bool &cut)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the
    // start.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    cut = status.st_size > readlimit;
    if (cut && ::lseek(fd.get(), status.st_size - readlimit, SEEK_SET) < 0)
        return false;
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, std::size_t(n));
    }
}

// The entries of a tape's text; false if any line is not one, a torn last
// line included.
bool readentries(std::string_view text, bool cut, std::vector<ukalvex::TapeEntry> &entries)
{
    bool whole = true;
    if (cut) {
        // The part read begins inside a line.
        const std::size_t start = text.find('\n');
        text.remove_prefix(start == std::string_view::npos ? text.size() : start + 1);
    }
    bool groupdue = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            whole = false;
            break;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.empty()) {
            groupdue = true;
            continue;
        }
        if (std::optional<ukalvex::TapeEntry> entry = ukalvex::readtapeline(line)) {
            entry->startsgroup = groupdue;
            groupdue = false;
            entries.push_back(std::move(*entry));
        } else {
            whole = false;
        }
    }
    return whole;
}

std::string datestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return stamp;
}

} // namespace

TapeFile::TapeFile(std::string path) : path_(std::move(path)) {}

std::string TapeFile::defaultpath()
{
    // A relative XDG_STATE_HOME is to be ignored.
    std::string state;
    if (const char *xdg = std::getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/')
        state = xdg;
    else if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        state = std::string(home) + "/.local/state";
    else if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
        state = std::string(user->pw_dir) + "/.local/state";
    else
        state = "/nonexistent";
    return state + "/kalvex/tape";
}

TapeFile::Contents TapeFile::load()
{
    Contents contents;
    std::string text;
    bool cut = false;
    const bool exists = ::access(path_.c_str(), F_OK) == 0 || errno != ENOENT;
    bool readable = !exists || readfile(path_, text, cut);
    readable = readentries(text, cut, contents.entries) && readable;
    std::string().swap(text);
    const bool toolong = contents.entries.size() > ukalvex::Tape::capacity;
    if (toolong)
        contents.entries.erase(contents.entries.begin(),
                               contents.entries.end() - ukalvex::Tape::capacity);

    loaded_ = true;
    if (!readable) {
        contents.unreadable = true;
        contents.setaside = setaside();
        if (contents.setaside.empty()) {
            leftalone_ = true;
            return contents;
        }
    }
    // The readable entries start the new file; a file grown long in one
    // run is cut back to the tape's length.
    if (!readable || toolong)
        rewrite(contents.entries);
    flush();
    return contents;
}

std::string TapeFile::setaside()
{
    const std::string stamp = datestamp();
    const std::size_t folder = path_.rfind('/') + 1;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::string aside = path_ + "-unreadable-" + stamp;
        if (attempt > 1)
            aside += "-" + std::to_string(attempt);
        // Never over another file of that name, not even one that appears
        // just now.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside.substr(folder);
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL && ::access(aside.c_str(), F_OK) != 0 &&
            ::rename(path_.c_str(), aside.c_str()) == 0)
            return aside.substr(folder);
        fail();
        return {};
    }
    return {};
}

bool TapeFile::append(const ukalvex::TapeEntry &entry)
{
    unwritten_ += entrytext(entry);
    return flush();
}

bool TapeFile::flush()
{
    if (!loaded_ || unwritten_.empty())
        return true;
    // lasterror_ still says why the file could not be set aside.
    if (leftalone_)
        return false;
    if (!makedirectory())
        return fail();
    const Descriptor fd(
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
    if (!fd)
        return fail();
    // One write for everything due, so that it lands whole between the
    // lines of another program appending at the same time. A disk that
    // takes only a part gets the rest with the next entry.
    while (!unwritten_.empty()) {
        const ssize_t n = ::write(fd.get(), unwritten_.data(), unwritten_.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail();
        unwritten_.erase(0, std::size_t(n));
    }
    lasterror_.clear();
    return true;
}

bool TapeFile::rewrite(std::span<const ukalvex::TapeEntry> entries)
{
    if (leftalone_)
        return false;
    if (!makedirectory())
        return fail();
    std::string text;
    for (const ukalvex::TapeEntry &entry : entries)
        text += entrytext(entry);
    std::string temporary = path_ + ".XXXXXX";
    const Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd)
        return fail();
    if (!writeall(fd.get(), text) || ::fsync(fd.get()) != 0 ||
        ::rename(temporary.c_str(), path_.c_str()) != 0) {
        fail();
        ::unlink(temporary.c_str());
        return false;
    }
    lasterror_.clear();
    return true;
}

void TapeFile::sync()
{
    if (!loaded_ || leftalone_)
        return;
    flush();
    const Descriptor fd(::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY));
    if (fd)
        ::fsync(fd.get());
}

bool TapeFile::makedirectory()
{
    // The state directory and its kalvex folder are the user's alone.
    for (std::size_t slash = path_.find('/', 1); slash != std::string::npos;
         slash = path_.find('/', slash + 1)) {
        if (::mkdir(path_.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat status {};
    if (::stat(path_.substr(0, path_.rfind('/')).c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool TapeFile::fail()
{
    lasterror_ = std::strerror(errno);
    return false;
}
