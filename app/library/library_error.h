#pragma once
// A step that reads the content library failed in a way the system does not
// guard (a file that exists but cannot be read, a picture that does not decode,
// a number field that holds no whole number). The handler that ran the step
// ends there; the window's dispatcher hands the message to the default error
// report. The message always names the file, and is UTF-8.
#include <stdexcept>
#include <string>

namespace tv {

class LibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace tv
