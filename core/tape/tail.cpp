#include "tail.h"

#include "tape/tapeline.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t chunk = 64 << 10;
// A line longer than any entry is no entry: it is passed over, not held.
constexpr std::size_t longestline = 1024;

class Lines {
public:
    explicit Lines(TapeTail &tail, std::size_t want) : tail_(tail), want_(want) {}

    bool full() const { return tail_.entries.size() >= want_; }

    // The lines come newest first: a blank line starts the group of the
    // entry after it, which has already been read.
    void take(std::string_view line)
    {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty()) {
            if (!tail_.entries.empty())
                tail_.entries.front().startsgroup = true;
            return;
        }
        tail_.written = true;
        if (std::optional<ukalvex::TapeEntry> entry = readtapeline(line))
            tail_.entries.push_front(std::move(*entry));
        else
            tail_.refused = true;
    }

    void toolong()
    {
        tail_.written = true;
        tail_.refused = true;
    }

private:
    TapeTail &tail_;
    std::size_t want_;
};

bool readat(int fd, char *buffer, std::size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, buffer, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        buffer += n;
        size -= std::size_t(n);
        at += n;
    }
    return true;
}

} // namespace

// Step 1: the bytes after the last line end are a cut line, dropped.
// Step 2: each chunk, read from the end towards the start, ends inside a
//   line whose rest was read before (`carry`) or was passed over as too
//   long; its whole lines are taken newest first.
// Step 3: at the start of the file, what is carried is the first line.
std::optional<TapeTail> readtail(int fd, off_t size, std::size_t want)
{
    TapeTail tail;
    Lines lines(tail, want);
    std::string buffer(chunk, '\0');
    std::string carry;
    enum class Part { cut, line, toolong } part = Part::cut;
    off_t at = size;
    while (at > 0 && !lines.full()) {
        const std::size_t count = std::size_t(std::min<off_t>(at, off_t(chunk)));
        at -= off_t(count);
        if (!readat(fd, buffer.data(), count, at))
            return std::nullopt;
        std::string_view data(buffer.data(), count);
        std::size_t end = data.rfind('\n');
        if (end == std::string_view::npos) {
            if (part == Part::line) {
                carry.insert(0, data);
                if (carry.size() > longestline) {
                    part = Part::toolong;
                    std::string().swap(carry);
                }
            }
            continue;
        }
        // The line that ends where the part after `end` ends.
        if (part == Part::cut) {
            tail.wholeend = at + off_t(end) + 1;
        } else if (part == Part::toolong || count - end - 1 + carry.size() > longestline) {
            lines.toolong();
        } else {
            carry.insert(0, data.substr(end + 1));
            lines.take(carry);
        }
        carry.clear();
        part = Part::line;
        data = data.substr(0, end);
        while (!lines.full()) {
            end = data.rfind('\n');
            if (end == std::string_view::npos) {
                if (data.size() > longestline)
                    part = Part::toolong;
                else
                    carry.assign(data);
                break;
            }
            lines.take(data.substr(end + 1));
            data = data.substr(0, end);
        }
        if (lines.full())
            tail.from = at + off_t(data.size());
    }
    if (!lines.full()) {
        if (part == Part::line)
            lines.take(carry);
        else if (part == Part::toolong)
            lines.toolong();
        tail.from = 0;
    }
    return tail;
}
