// Small replacements for pieces of the C++ run-time library that the Windows programs do
// not need in full. Each shipped program links this file as an object, so these definitions
// come before the library's and the library's pieces stay out of the program.
#include <bits/functexcept.h>

#include <cstdlib>
#include <new>

namespace __gnu_cxx {

// The library's handler for an exception nobody catches writes the demangled type name to
// a console the window programs do not have, and brings the whole demangler with it.
void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

namespace std {

// The library's containers and strings report misuse through these. Running out of memory
// stays an exception the programs catch ("Not enough memory"); a request larger than a
// container can hold is the same thing to them. The rest can only be our own faults, which
// nothing catches: they end the program as an uncaught exception would, without bringing
// the library's exception classes and their strings along.
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_length_error(const char*) { throw bad_alloc(); }

void __throw_bad_cast() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_bad_exception() { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }

}  // namespace std
