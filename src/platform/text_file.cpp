#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "common/cp437_literal.h"
#include "platform/cp437.h"

namespace varpu::platform {

namespace {

constexpr unsigned char kCr = 13;
constexpr unsigned char kLf = 10;
constexpr unsigned char kCtrlZ = 26;
constexpr std::size_t kChunkSize = 64 * 1024;

// Checks UTF-8 validity of a byte stream fed in pieces, so a sequence may straddle
// two chunks. Runs over every byte read, also the skipped tails of long lines.
class Utf8Validator {
 public:
  void Feed(const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n && valid_; ++i) {
      if (pending_ == 0) {
        i = SkipAscii(p, n, i);
        if (i >= n) break;
      }
      Step(p[i]);
    }
  }
  bool Valid() const { return valid_ && pending_ == 0; }

 private:
  // Long runs of ASCII are the common case; step over them eight bytes at a time.
  static std::size_t SkipAscii(const unsigned char* p, std::size_t n, std::size_t i) {
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    while (i < n && p[i] < 0x80) ++i;
    return i;
  }

  void Step(unsigned char b) {
    if (pending_ > 0) {
      if ((b & 0xC0) != 0x80) {
        valid_ = false;
        return;
      }
      code_ = (code_ << 6) | (b & 0x3F);
      if (--pending_ == 0 &&
          (code_ < min_ || code_ > 0x10FFFF || (code_ >= 0xD800 && code_ <= 0xDFFF)))
        valid_ = false;
      return;
    }
    if (b < 0x80) return;
    if ((b & 0xE0) == 0xC0) {
      pending_ = 1;
      code_ = b & 0x1F;
      min_ = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      pending_ = 2;
      code_ = b & 0x0F;
      min_ = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      pending_ = 3;
      code_ = b & 0x07;
      min_ = 0x10000;
    } else valid_ = false;
  }

  bool valid_ = true;
  int pending_ = 0;
  char32_t code_ = 0;
  char32_t min_ = 0;
};

// Splits a byte stream into bounded raw lines.
class LineSplitter {
 public:
  LineSplitter(std::size_t maxLines, std::size_t rawLimit)
      : maxLines_(maxLines), rawLimit_(rawLimit) {}

  // Consumes bytes until the text ends or maxLines lines are complete; returns
  // how many bytes were consumed.
  std::size_t Feed(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && !done_) {
      const unsigned char b = p[i];
      if (afterCr_) {
        afterCr_ = false;
        if (b == kLf) {
          ++i;
          continue;
        }
      }
      if (Full()) {
        CheckMore(b);
        break;
      }
      ++i;
      if (b == kCtrlZ) {
        EndText();
        break;
      }
      if (b == kCr || b == kLf) {
        EndLine();
        afterCr_ = (b == kCr);
        continue;
      }
      lineOpen_ = true;
      if (current_.size() >= rawLimit_) {
        // The line is full: skip its tail in one search, not byte by byte.
        i = NextSpecial(p, n, i);
        continue;
      }
      if (current_.size() < rawLimit_) current_.push_back(static_cast<char>(b));
    }
    return i;
  }

  void EndOfFile() { EndText(); }
  bool Done() const { return done_; }
  bool MoreFollows() const { return moreFollows_; }
  std::vector<std::string>& Lines() { return lines_; }

 private:
  bool Full() const { return lines_.size() >= maxLines_; }
  // The position of the next CR, LF or Ctrl-Z at or after i, or n.
  static std::size_t NextSpecial(const unsigned char* p, std::size_t n, std::size_t i) {
    std::size_t end = n;
    for (unsigned char special : {kCr, kLf, kCtrlZ}) {
      const void* hit = std::memchr(p + i, special, end - i);
      if (hit != nullptr)
        end = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - p);
    }
    return end;
  }
  // The last wanted line is complete; a following byte other than Ctrl-Z is more text.
  void CheckMore(unsigned char b) {
    moreFollows_ = (b != kCtrlZ);
    done_ = true;
  }
  void EndLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    lineOpen_ = false;
  }
  void EndText() {
    if (lineOpen_ && !Full()) EndLine();
    done_ = true;
  }

  std::size_t maxLines_, rawLimit_;
  std::vector<std::string> lines_;
  std::string current_;
  bool lineOpen_ = false, afterCr_ = false, done_ = false, moreFollows_ = false;
};

// Drops a sequence cut off at the end of a truncated raw line.
std::string_view TrimIncompleteTail(std::string_view s) {
  for (std::size_t back = 1; back <= 4 && back <= s.size(); ++back) {
    const auto b = static_cast<unsigned char>(s[s.size() - back]);
    if ((b & 0xC0) == 0x80) continue;
    std::size_t length = 1;
    if ((b & 0xE0) == 0xC0) length = 2;
    else if ((b & 0xF0) == 0xE0) length = 3;
    else if ((b & 0xF8) == 0xF0) length = 4;
    return length > back ? s.substr(0, s.size() - back) : s;
  }
  return s;
}

void ConvertLines(std::vector<std::string>& lines, bool utf8, std::size_t maxLength) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::string& line = lines[k];
    if (utf8) {
      std::string_view raw = TrimIncompleteTail(line);
      if (k == 0 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
      line = Utf8ToCp437(raw);
    }
    if (line.size() > maxLength) line.resize(maxLength);
  }
}

// Opens without blocking (a FIFO would wait for a writer) and accepts only a
// regular file.
int OpenRegularFile(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = ErrnoReason(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode) ? "se on hakemisto" : "se ei ole tavallinen tiedosto";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string ErrnoReason(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return "tiedostoa ei löydy"_cp437;
    case EACCES:
    case EPERM: return "käyttöoikeus puuttuu"_cp437;
    case EISDIR: return "se on hakemisto";
    case ELOOP: return "symbolisten linkkien silmukka";
    case ENOSPC: return "levy on täynnä"_cp437;
    case EDQUOT: return "levykiintiö on täynnä"_cp437;
    case EROFS: return "levy on vain luettavissa";
    case EIO: return "luku- tai kirjoitusvirhe";
    case ENAMETOOLONG: return "nimi on liian pitkä"_cp437;
    case ENOMEM: return "muisti ei riitä"_cp437;
    case EFBIG: return "tiedosto kasvaisi liian suureksi";
    default: return "virhe " + std::to_string(err);
  }
}

TextFileContents ReadTextFile(const std::string& path, std::size_t maxLines,
                              std::size_t maxLength) {
  TextFileContents result;
  const int fd = OpenRegularFile(path, result.reason);
  if (fd < 0) return result;
  result.opened = true;

  // A UTF-8 character takes at most 4 bytes; the first line may start with a BOM.
  LineSplitter splitter(maxLines, 4 * maxLength + 3);
  Utf8Validator validator;
  std::vector<unsigned char> chunk(kChunkSize);
  while (!splitter.Done()) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result.readError = true;
    if (got <= 0) {
      splitter.EndOfFile();
      break;
    }
    const std::size_t used = splitter.Feed(chunk.data(), static_cast<std::size_t>(got));
    validator.Feed(chunk.data(), used);
  }
  ::close(fd);

  result.moreFollows = splitter.MoreFollows();
  result.utf8 = validator.Valid();
  result.lines = std::move(splitter.Lines());
  ConvertLines(result.lines, result.utf8, maxLength);
  return result;
}

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& reason) {
  bytes.clear();
  const int fd = OpenRegularFile(path, reason);
  if (fd < 0) return false;
  std::vector<char> chunk(kChunkSize);
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = ErrnoReason(errno);
      ok = false;
    }
    if (got <= 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      reason = "tiedosto on liian suuri";
      ok = false;
      break;
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

bool WriteAllBytes(int fd, std::string_view bytes, int& err) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      err = written < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view content, std::string& reason) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // Renaming over a directory, device or link would replace something that is
    // not a file of ours.
    reason = S_ISDIR(st.st_mode) ? "se on hakemisto" : "se ei ole tavallinen tiedosto";
    return false;
  }
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // The temporary's name must fit where the file's own name just fits (255 bytes),
  // so it keeps only the start of the name.
  constexpr std::size_t kTemporaryStem = 64;
  std::string temporary = directory + "." + base.substr(0, kTemporaryStem) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    reason = ErrnoReason(errno);
    return false;
  }
  int err = 0;
  // mkstemp makes the file private; keep the mode of the file being replaced.
  const bool existed = ::stat(path.c_str(), &st) == 0;
  bool ok = ::fchmod(fd, existed ? (st.st_mode & 07777) : 0644) == 0;
  if (!ok) err = errno;
  ok = ok && WriteAllBytes(fd, content, err);
  if (ok && ::fsync(fd) != 0) {
    err = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    reason = ErrnoReason(err);
  }
  return ok;
}

}  // namespace varpu::platform
