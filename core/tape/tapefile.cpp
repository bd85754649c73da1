/*
 * Keeps a calculator tape in a text file that several processes may change, and holds entries in
 * memory until they can be written. New entries go through pending_ and are appended once load()
 * has read the file; clearing, removing and noting read the newest entries, change them, and
 * truncate the file or replace it by a renamed copy. Changes to the lines are made under a
 * TapeLock, with the file opened afresh by name, since another process may have renamed a new one
 * into place. cleared_ and taken_ hold what the last clear or removal took, for one undo. Failures
 * come back as false or nothing, with the reason left in lasterror_, busy_ and notafile_.
 */
#include "tape/tapefile.h"

#include "lock.h"
#include "tail.h"
#include "tape/tapeline.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // The source is left with -1, so that the descriptor is closed once, by its last owner.
    Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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
    // write may take only a part of the data, so what is left is offered again.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, yet callers report the failure through it.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

std::string entrytext(const ukalvex::TapeEntry &entry)
{
    // The blank line goes before the entry that starts a group; readtail, going backwards, meets
    // it just after that entry.
    return (entry.startsgroup ? "\n" : "") + tapeline(entry) + '\n';
}

// The end of the file's last whole line, so that a line a crash cut off
// can be cut away before the next is written after it.
std::optional<off_t> wholeend(int fd, off_t size)
{
    char buffer[4096];
    // Steps back 4096 bytes at a time. With a size of 10000 the first block starts at 5904; a
    // newline at its index 99 gives 5904 + 99 + 1 = 6004, the offset just past that newline.
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - off_t(sizeof buffer));
        const ssize_t n = ::pread(fd, buffer, std::size_t(end - start), start);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != end - start)
            return std::nullopt;
        const std::string_view read(buffer, std::size_t(n));
        if (const std::size_t newline = read.rfind('\n'); newline != std::string_view::npos)
            return start + off_t(newline) + 1;
        end = start;
    }
    // No newline at all: the whole file is one cut line, and write() then truncates it to nothing.
    return 0;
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

// Drops from the front, so the entries must be oldest first.
std::vector<ukalvex::TapeEntry> kept(std::vector<ukalvex::TapeEntry> entries)
{
    if (entries.size() > ukalvex::Tape::capacity)
        entries.erase(entries.begin(), entries.end() - ukalvex::Tape::capacity);
    return entries;
}

// A rename lasts through a crash only once the folder itself is synced. This is a best effort: the
// new tape is already in place, so a failure is not reported.
void syncfolder(const fs::path &folder)
{
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

} // namespace

// The size is that at opening; readtail starts there, so lines appended later are not seen through
// this value.
struct TapeFile::Opened {
    Descriptor fd;
    off_t size;
};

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
    {
        // Without the lock the file is read all the same, since lines are
        // only ever added whole and rewrites renamed into place; it is not
        // cut back then.
        const TapeLock lock(path_);
        // errno is examined below to tell a missing file from a failed open, so nothing that may
        // change it can come between.
        std::optional<Opened> file = open(O_RDONLY);
        std::optional<TapeTail> tail;
        if (file)
            tail = readtail(file->fd.get(), file->size, ukalvex::Tape::capacity);
        if (!file && (errno == ENOENT || notafile_)) {
            // No tape yet, or none to be touched.
        } else if (!tail || (tail->written && tail->entries.empty())) {
            // The file could not be opened or read, or it has text but not one entry. A file of
            // blank lines alone does not count as unreadable.
            contents.unreadable = true;
            file.reset();
            contents.setaside = setaside();
            // If the file could not be moved away it must not be written to: from here on entries
            // stay in pending_ and the editing methods pass the file by.
            leftalone_ = contents.setaside.empty();
        } else {
            makefolder();
            contents.entries = std::move(tail->entries);
            contents.refused = tail->refused;
            // Cuts the file back only when the unread start is larger than the part read. With 300
            // KB and from at 200 KB, 200 > 100 and it is rewritten; with from at 140 KB, 140 < 160
            // and it stays. So the rewrite is not repeated at each start.
            const off_t read = file->size - tail->from;
            if (lock.held() && tail->from > read)
                rewrite(contents.entries);
        }
    }
    loaded_ = true;
    // Writes what was appended before loading. The block above must have ended first: flush()
    // takes the lock through a descriptor of its own, and flock would refuse it even within one
    // process.
    flush();
    return contents;
}

std::string TapeFile::setaside()
{
    const std::string stamp = datestamp();
    // A second try in the same second gets the ending "-2", the next "-3".
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::string aside = path_ + "-unreadable-" + stamp;
        if (attempt > 1)
            aside += "-" + std::to_string(attempt);
        // Never over another file of that name, not even one that appears
        // just now.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return fs::path(aside).filename();
        if (errno == EEXIST)
            continue;
        // EINVAL is what a file system without RENAME_NOREPLACE answers; the name is then looked
        // up first and a plain rename used.
        if (errno == EINVAL && ::access(aside.c_str(), F_OK) != 0 &&
            ::rename(path_.c_str(), aside.c_str()) == 0)
            return fs::path(aside).filename();
        fail();
        return {};
    }
    return {};
}

bool TapeFile::append(ukalvex::TapeEntry entry)
{
    // Queued before any write, so an entry whose write fails stays in line for the next flush().
    pending_.push_back(std::move(entry));
    return flush();
}

bool TapeFile::flush()
{
    // Before load() this does nothing and still returns true, so true does not mean that the
    // entries are on the file.
    if (!loaded_ || pending_.empty())
        return true;
    // lasterror_ still says why the file could not be set aside.
    if (leftalone_)
        return false;
    // The lock file lies beside the tape, so the folder must exist before the lock is tried.
    if (!makefolder())
        return fail();
    const TapeLock lock(path_);
    if (!lock.held())
        return errno == EWOULDBLOCK ? refusebusy() : fail();
    const std::optional<Opened> file = open(O_RDWR | O_APPEND | O_CREAT);
    if (!file)
        return notafile_ ? false : fail();
    if (!write(file->fd.get()))
        return false;
    succeed();
    return true;
}

// Under the lock.
bool TapeFile::write(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return fail();
    off_t size = status.st_size;
    const std::optional<off_t> whole = wholeend(fd, size);
    if (!whole)
        return fail();
    // A new line written straight after a cut one would merge with it into one broken line.
    if (*whole != size) {
        if (::ftruncate(fd, *whole) != 0)
            return fail();
        size = *whole;
    }
    while (!pending_.empty()) {
        // An entry leaves the queue only after its whole text is written, so a failure midway
        // neither loses an entry nor writes an earlier one twice.
        const std::string text = entrytext(pending_.front());
        if (!writeall(fd, text)) {
            const int error = errno;
            // Nothing of the entry stays behind for the next line to
            // complete; should this fail as well, the next write cuts the
            // part away first.
            [[maybe_unused]] const bool cut = ::ftruncate(fd, size) == 0;
            errno = error;
            return fail();
        }
        // Keeps size at the end of the last complete entry. From 500, an entry of 40 bytes makes
        // it 540; if the next breaks off after 10 bytes, the file is cut back to 540 and the first
        // one stays.
        size += off_t(text.size());
        pending_.pop_front();
    }
    return true;
}

bool TapeFile::clear()
{
    std::vector<ukalvex::TapeEntry> removed;
    if (!leftalone_) {
        if (!makefolder())
            return fail();
        const TapeLock lock(path_);
        if (!lock.held())
            return errno == EWOULDBLOCK ? refusebusy() : fail();
        // Opened without O_CREAT: a missing file has nothing to clear and is not made here.
        const std::optional<Opened> file = open(O_WRONLY);
        if (file) {
            // Read before the file is emptied, as undoclear() has no other source. At most
            // Tape::capacity entries are read, so older lines cannot be brought back.
            std::optional<std::deque<ukalvex::TapeEntry>> entries = readentries();
            if (!entries)
                return fail();
            if (::ftruncate(file->fd.get(), 0) != 0 || ::fsync(file->fd.get()) != 0)
                return fail();
            removed.assign(std::make_move_iterator(entries->begin()),
                           std::make_move_iterator(entries->end()));
        } else if (errno != ENOENT && !notafile_) {
            return fail();
        }
    }
    // Pending entries follow those of the file, which keeps the list oldest first.
    removed.insert(removed.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_.clear();
    cleared_ = std::move(removed);
    // clear() drops the undo of a removal and remove() that of a clear, so at most one of the two
    // is set.
    taken_.reset();
    succeed();
    return true;
}

std::optional<std::vector<ukalvex::TapeEntry>> TapeFile::undoclear()
{
    if (taken_)
        return undoremove();
    if (!cleared_)
        return std::nullopt;
    if (!leftalone_) {
        if (!makefolder()) {
            fail();
            return std::nullopt;
        }
        const TapeLock lock(path_);
        if (!lock.held()) {
            if (errno == EWOULDBLOCK)
                refusebusy();
            else
                fail();
            return std::nullopt;
        }
        // Entries may have been added since the clear, by this process or another, so they are
        // merged rather than overwritten.
        const std::optional<std::deque<ukalvex::TapeEntry>> since = readentries();
        if (!since) {
            fail();
            return std::nullopt;
        }
        if (!notafile_) {
            // Where times are equal, the cleared entry was there first.
            std::vector<ukalvex::TapeEntry> merged;
            // Cleared times 10 and 30 with newer times 20 and 30 give 10, 20, 30, 30, the cleared
            // 30 first, because std::merge takes from the first range on a tie.
            std::merge(cleared_->begin(), cleared_->end(), since->begin(), since->end(),
                       std::back_inserter(merged),
                       [](const auto &a, const auto &b) { return a.time < b.time; });
            merged = kept(std::move(merged));
            if (!rewrite(merged))
                return std::nullopt;
            // Forgotten only after the rewrite has worked, so a failed undo can be tried again.
            cleared_.reset();
            succeed();
            // The entries still pending follow those on the file.
            merged.insert(merged.end(), pending_.begin(), pending_.end());
            return kept(std::move(merged));
        }
    }
    // No file to put them in: they wait with the others.
    pending_.insert(pending_.begin(), cleared_->begin(), cleared_->end());
    cleared_.reset();
    return kept(std::vector<ukalvex::TapeEntry>(pending_.begin(), pending_.end()));
}

// Under the lock: the entries on the file now; none if there is no file,
// or something other than a file in its place.
bool TapeFile::edit(const std::function<bool(std::deque<ukalvex::TapeEntry> &)> &change)
{
    // True here means only that nothing failed: change has not been called, and callers go on to
    // handle pending_ themselves.
    if (leftalone_)
        return true;
    if (!makefolder())
        return fail();
    const TapeLock lock(path_);
    if (!lock.held())
        return errno == EWOULDBLOCK ? refusebusy() : fail();
    // Reading, changing and rewriting share one lock, or an entry appended by another process in
    // between would be lost. Lines older than the newest Tape::capacity entries are not read and
    // so drop out of the rewritten file.
    std::optional<std::deque<ukalvex::TapeEntry>> entries = readentries();
    if (!entries)
        return fail();
    // change returns false when it altered nothing, which spares the rewrite.
    if (notafile_ || !change(*entries))
        return true;
    return rewrite(*entries);
}

bool TapeFile::remove(std::span<const ukalvex::TapeEntry> chosen)
{
    // Each chosen entry is used up by one match, counted across the file and pending_ together; of
    // two equal entries, one choice removes the first.
    std::vector<bool> found(chosen.size());
    std::vector<ukalvex::TakenEntry> removed;
    const auto take = [&](auto &entries) {
        bool changed = false;
        for (std::size_t at = 0; at < entries.size();) {
            std::size_t i = 0;
            while (i < chosen.size() && (found[i] || !ukalvex::sameentry(chosen[i], entries[at])))
                ++i;
            if (i == chosen.size()) {
                ++at;
                continue;
            }
            found[i] = true;
            changed = true;
            removed.push_back({entries[at], std::nullopt});
            // The next entry slides into this place, so at is not advanced. It is also noted as
            // the one the removed entry stood before: taking A and B out of A, B, C records A
            // before B and B before C. An entry taken from the end has none.
            entries.erase(entries.begin() + std::ptrdiff_t(at));
            if (at < entries.size())
                removed.back().before = entries[at];
        }
        return changed;
    };
    // The file comes first: if it fails, pending_ and the earlier undo are still as they were.
    if (!edit([&](std::deque<ukalvex::TapeEntry> &entries) { return take(entries); })) {
        removed.clear();
        return false;
    }
    take(pending_);
    cleared_.reset();
    taken_ = std::move(removed);
    succeed();
    return true;
}

bool TapeFile::setnote(const ukalvex::TapeEntry &entry, const ukalvex::TapeEntry &noted)
{
    const auto note = [&](auto &entries) {
        for (ukalvex::TapeEntry &one : entries)
            if (ukalvex::sameentry(one, entry)) {
                // The group mark belongs to the place on the tape, so the stored one outlives the
                // replacement by noted.
                const bool group = one.startsgroup;
                one = noted;
                one.startsgroup = group;
                return true;
            }
        return false;
    };
    if (!edit([&](std::deque<ukalvex::TapeEntry> &entries) { return note(entries); }))
        return false;
    note(pending_);
    succeed();
    return true;
}

std::optional<std::vector<ukalvex::TapeEntry>> TapeFile::undoremove()
{
    std::vector<ukalvex::TapeEntry> merged;
    const bool onfile = edit([&](std::deque<ukalvex::TapeEntry> &entries) {
        // Trimmed before it is written, so that the file and the returned list hold the same
        // entries.
        merged = kept(ukalvex::putback({entries.begin(), entries.end()}, *taken_));
        entries.assign(merged.begin(), merged.end());
        return true;
    });
    if (!onfile)
        return std::nullopt;
    // edit() did not call change in these cases, so merged is still empty. This must be asked
    // before succeed(), which resets notafile_.
    if (leftalone_ || notafile_) {
        // No file to put them in: they wait with the others.
        const std::vector<ukalvex::TapeEntry> back = ukalvex::putback(
            std::vector<ukalvex::TapeEntry>(pending_.begin(), pending_.end()), *taken_);
        pending_.assign(back.begin(), back.end());
        merged.clear();
    }
    taken_.reset();
    succeed();
    merged.insert(merged.end(), pending_.begin(), pending_.end());
    return kept(std::move(merged));
}

std::optional<std::deque<ukalvex::TapeEntry>> TapeFile::readentries()
{
    const std::optional<Opened> file = open(O_RDONLY);
    // A missing tape counts as empty, but a failed open must not: the caller would then rewrite
    // the file from an empty list and lose its entries.
    if (!file)
        return errno == ENOENT || notafile_ ? std::optional(std::deque<ukalvex::TapeEntry>())
                                            : std::nullopt;
    std::optional<TapeTail> tail =
        readtail(file->fd.get(), file->size, ukalvex::Tape::capacity);
    if (!tail)
        return std::nullopt;
    return std::move(tail->entries);
}

// Under the lock.
template <typename Entries> bool TapeFile::rewrite(const Entries &entries)
{
    if (!makefolder())
        return fail();
    struct stat status {};
    // The rename below would replace a link or a pipe standing under this name. lstat looks at the
    // name itself, not at what a link points to.
    if (::lstat(path_.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return refusenotafile();
    const std::size_t count = std::size(entries);
    // Made in the tape's own folder, since a rename works only within one file system.
    std::string temporary = path_ + ".XXXXXX";
    {
        const Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
        if (!fd)
            return fail();
        // Written a piece at a time, so that a full tape takes no second
        // copy in memory.
        constexpr std::size_t piece = 16 << 10;
        std::string text;
        text.reserve(2 * piece);
        bool written = true;
        std::size_t done = 0;
        for (const ukalvex::TapeEntry &entry : entries) {
            text += entrytext(entry);
            ++done;
            // The count makes sure that the last, smaller piece is written too. With no entries
            // the loop does not run and the new tape is empty.
            if (text.size() >= piece || done == count) {
                written = writeall(fd.get(), text);
                if (!written)
                    break;
                text.clear();
            }
        }
        // Synced before the rename; otherwise a crash could leave the tape's name on a file whose
        // data never reached the disk.
        if (!written || ::fsync(fd.get()) != 0) {
            // fail() reads errno, so it goes before unlink, which may change it.
            fail();
            ::unlink(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    // The name passes from the old file to the new in one step: a reader without the lock gets one
    // or the other whole.
    fs::rename(temporary, path_, error);
    if (error) {
        errno = error.value();
        fail();
        ::unlink(temporary.c_str());
        return false;
    }
    syncfolder(fs::path(path_).parent_path());
    return true;
}

void TapeFile::sync()
{
    if (!loaded_ || leftalone_)
        return;
    // Appending does not sync, so the fsync below is also for entries that earlier calls wrote,
    // and it is done even if nothing is pending now.
    flush();
    const std::optional<Opened> file = open(O_WRONLY | O_APPEND);
    if (file)
        ::fsync(file->fd.get());
}

// Never follows a link, never waits for a pipe, takes nothing but a
// regular file; tightens a tape that others could read.
std::optional<TapeFile::Opened> TapeFile::open(int flags)
{
    // Holds for the latest open only; callers read it right after the call.
    notafile_ = false;
    const int fd = ::open(path_.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                          0600);
    if (fd < 0) {
        // A link, a pipe without a reader, a folder.
        if (errno == ELOOP || errno == ENXIO || errno == EISDIR)
            refusenotafile();
        return std::nullopt;
    }
    // Owned from here on, so that the early returns below close it.
    Opened file{Descriptor(fd), 0};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        refusenotafile();
        return std::nullopt;
    }
    // The mask takes in the set-id and sticky bits too, so any mode other than exactly 0600 is put
    // right.
    if ((status.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    file.size = status.st_size;
    return file;
}

// The folders made for the tape are the user's alone, and so is the
// tape's own.
bool TapeFile::makefolder()
{
    const fs::path folder = fs::path(path_).parent_path();
    std::error_code error;
    std::vector<fs::path> missing;
    // Climbs to the nearest folder that exists, gathering the missing ones deepest first; the loop
    // after it runs backwards to make parents before children. If only /home/user/.local exists,
    // state is made first and then state/kalvex.
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        // False without an error means that the folder has appeared in the meantime; its
        // permissions are then not set here.
        if (fs::create_directory(*at, error))
            fs::permissions(*at, fs::perms::owner_all, error);
        if (error) {
            // The callers report through fail(), which knows only errno.
            errno = error.value();
            return false;
        }
    }
    const fs::file_status status = fs::status(folder, error);
    if (!fs::is_directory(status)) {
        errno = ENOTDIR;
        return false;
    }
    if ((status.permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
        fs::perms::none)
        fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}

// Must be called while errno still holds the cause. It returns false so that callers can end with
// it in one statement.
bool TapeFile::fail()
{
    lasterror_ = std::strerror(errno);
    busy_ = false;
    return false;
}

bool TapeFile::refusebusy()
{
    // An empty text together with busy_ tells a tape held by another process from a real error.
    lasterror_.clear();
    busy_ = true;
    return false;
}

bool TapeFile::refusenotafile()
{
    lasterror_.clear();
    notafile_ = true;
    busy_ = false;
    // Overwrites what the system call left, so that callers of open() do not take this for a
    // missing file.
    errno = EINVAL;
    return false;
}

void TapeFile::succeed()
{
    lasterror_.clear();
    busy_ = false;
    notafile_ = false;
}
