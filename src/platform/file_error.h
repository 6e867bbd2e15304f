#pragma once
// Why a file operation failed, as a value: the platform reports it and the layers
// above word it for the user (files/file_error_text.h).

namespace varpu::platform {

struct FileError {
  enum class Kind : unsigned char {
    None,
    System,          // `code` holds the errno value
    Directory,       // the name is a directory
    NotRegularFile,  // a link, FIFO, device or socket where a file was wanted
    TooLarge,        // more bytes than the reader takes
  };

  Kind kind = Kind::None;
  int code = 0;

  static FileError FromErrno(int err) { return {Kind::System, err}; }
  bool failed() const { return kind != Kind::None; }
};

}  // namespace varpu::platform
