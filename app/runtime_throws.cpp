// The C++ runtime's helpers that throw for the containers and strings: a request beyond a
// container's largest size, a string made from a null pointer, an index out of range. The
// library's own copies throw std::length_error, std::logic_error and std::out_of_range, whose
// messages live in a reference-counted string; they bring both of the library's string
// implementations and their unwind tables into the exe, about 90 KiB of a 400 KiB budget. Kennwerk
// catches none of these by type (only EndProgram catches everything), so they are thrown here as
// one small exception that carries the same message. Defining every helper the program calls
// keeps the library's copies out of the link; a new one called would show as a duplicate symbol.
#include <exception>
#include <new>

namespace {

class ContainerError : public std::exception {
 public:
  explicit ContainerError(const char* what) : what_(what) {}
  const char* what() const noexcept override { return what_; }

 private:
  const char* what_;
};

}  // namespace

namespace std {

[[noreturn]] void __throw_bad_alloc() {
  throw bad_alloc();
}

[[noreturn]] void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}

[[noreturn]] void __throw_length_error(const char* what) {
  throw ContainerError(what);
}

[[noreturn]] void __throw_logic_error(const char* what) {
  throw ContainerError(what);
}

[[noreturn]] void __throw_out_of_range(const char* what) {
  throw ContainerError(what);
}

// The format's arguments (index and size) are left out of the message.
[[noreturn]] void __throw_out_of_range_fmt(const char* format, ...) {
  throw ContainerError(format);
}

}  // namespace std
