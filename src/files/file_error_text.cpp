#include "files/file_error_text.h"

#include <cerrno>

#include "files/file_texts.h"

namespace varpu {

using namespace file_texts;

namespace {

std::string SystemErrorText(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return kNoSuchFile;
    case EACCES:
    case EPERM: return kNoPermission;
    case EISDIR: return kIsADirectory;
    case ELOOP: return kLinkLoop;
    case ENOSPC: return kDiskFull;
    case EDQUOT: return kQuotaFull;
    case EROFS: return kReadOnlyDisk;
    case EIO: return kInputOutputError;
    case ENAMETOOLONG: return kNameTooLong;
    case ENOMEM: return kOutOfMemory;
    case EFBIG: return kWouldGrowTooLarge;
    case EBADF: return kNotOpen;
    case EPIPE: return kPipeClosed;
    default: return kErrorNumber + std::to_string(err);
  }
}

}  // namespace

std::string FileErrorText(const platform::FileError& error) {
  using Kind = platform::FileError::Kind;
  switch (error.kind) {
    case Kind::None: return {};
    case Kind::System: return SystemErrorText(error.code);
    case Kind::Directory: return kIsADirectory;
    case Kind::NotRegularFile: return kNotARegularFile;
    case Kind::TooLarge: return kTooLarge;
  }
  return {};
}

}  // namespace varpu
