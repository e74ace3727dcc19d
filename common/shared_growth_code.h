// Code built without exceptions includes this ahead of everything (pixolune_without_exceptions):
// it then calls the functions that grow a std::string out of line, as they are instantiated
// once in shared_growth_code.cpp, which is built with exceptions. Otherwise that code
// carries copies of its own without unwind tables, the link may keep one of those for the
// whole program, and a bad_alloc thrown inside it would pass by every catch of the code that
// reads whole files and pictures. The build checks that no such copy is left
// (cmake/check_no_exception_objects.py); a function it names belongs in both lists.
#pragma once

#ifdef __cplusplus
#include <string>

#define PX_STRING_GROWTH(declare)                                                                      \
  declare std::string& std::string::_M_append(const char*, std::size_t);                              \
  declare void std::string::_M_assign(const std::string&);                                            \
  declare void std::string::_M_mutate(std::size_t, std::size_t, const char*, std::size_t);            \
  declare std::string& std::string::_M_replace(std::size_t, std::size_t, const char*, const std::size_t); \
  declare std::string& std::string::append(const std::string&);                                       \
  declare std::string& std::string::append(const char*);                                              \
  declare std::string& std::string::append(const char*, std::size_t);                                 \
  declare std::string& std::string::insert(std::size_t, const char*);                                 \
  declare void std::string::push_back(char);                                                          \
  declare std::string& std::string::replace(std::size_t, std::size_t, const char*, std::size_t);      \
  declare void std::string::resize(std::size_t, char);                                                \
  declare std::string std::string::substr(std::size_t, std::size_t) const;                            \
  declare std::string std::operator+(const char*, const std::string&);                                \
  declare std::string std::operator+(const char*, std::string&&);                                     \
  declare std::string std::operator+(std::string&&, const char*);                                     \
  declare std::string std::operator+(std::string&&, std::string&&);

PX_STRING_GROWTH(extern template)
#endif
