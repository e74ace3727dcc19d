#!/usr/bin/env python3
"""Fails when an object built without exceptions defines a shared copy of a function that
grows a std::vector<uint8_t> or a std::string.

Such a function is a template (or inline) function: every object that calls it out of line
carries a copy, and the link keeps one of them for the whole program. When it keeps the
copy from an object built without exceptions (and, on 32-bit Windows, without unwind
tables), the bad_alloc it passes on cannot reach a catch in the code built with exceptions,
and the program ends where it should have refused a file or a picture.

usage: check_no_exception_objects.py NM compile_commands.json
"""
import json
import re
import shlex
import subprocess
import sys

STRING = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >"
VECTOR = "std::vector<unsigned char, std::allocator<unsigned char> >"
VECTOR_BASE = "std::_Vector_base<unsigned char, std::allocator<unsigned char> >"

# Members that may allocate (the constructors are named after their class).
GROWING_MEMBERS = {
    "basic_string", "vector", "_Vector_base", "operator=", "operator+=", "append", "assign",
    "insert", "replace", "push_back", "emplace_back", "emplace", "resize", "reserve",
    "shrink_to_fit", "substr", "_M_create", "_M_mutate", "_M_replace", "_M_replace_aux",
    "_M_replace_cold", "_M_append", "_M_assign", "_M_construct", "_M_construct_aux",
    "_M_realloc_insert", "_M_realloc_append", "_M_default_append", "_M_fill_insert",
    "_M_range_insert", "_M_insert_aux", "_M_fill_assign", "_M_assign_aux", "_M_range_initialize",
    "_M_allocate_and_copy", "_M_allocate", "_M_create_storage", "_M_fill_initialize",
    "_M_default_initialize", "_M_check_len", "_M_check_length",
}
# Free functions that build a string. (std::to_string of a number of 32 bits writes at most
# 11 characters, which stay within the string's own buffer: it allocates nothing. long has
# 32 bits in the programs and in the 32-bit test tree.)
GROWING_FUNCTIONS = re.compile(
    r"std::operator\+<char, std::char_traits<char>, std::allocator<char> >\(|"
    r"std::__cxx11::to_string\((?!(unsigned )?(int|long)\))|"
    r"std::__new_allocator<(unsigned )?char>::allocate\(|"
    r"std::allocator_traits<std::allocator<(unsigned )?char> >::allocate\(")


def member_name(symbol, owner):
    """The member's name when `symbol` is a member function of `owner`, else None."""
    at = symbol.find(owner + "::")
    if at < 0:
        return None
    rest = symbol[at + len(owner) + 2:]
    if rest.startswith("operator"):
        return re.match(r"operator\S*?(?=[(<]|$)", rest).group(0)
    return re.match(r"~?[A-Za-z_0-9]*", rest).group(0)


def is_growth_function(symbol):
    if GROWING_FUNCTIONS.search(symbol):
        return True
    for owner in (STRING, VECTOR, VECTOR_BASE):
        name = member_name(symbol, owner)
        # Moving a string or a vector into another allocates nothing.
        if name in GROWING_MEMBERS and not symbol.endswith("&&)"):
            return True
    return False


def object_without_exceptions(command):
    """The object a compile command writes when its last exception flag turns them off."""
    args = shlex.split(command)
    setting = None
    for arg in args:
        if arg == "-fno-exceptions":
            setting = False
        elif arg == "-fexceptions":
            setting = True
    if setting is not False or "-o" not in args:
        return None
    return args[args.index("-o") + 1]


def shared_definitions(nm, obj):
    out = subprocess.run([nm, "-C", "--defined-only", obj], check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        parts = line.split(" ", 2)
        # Global code only: a local copy (a clone, a static) is no other object's.
        if len(parts) == 3 and parts[1] in ("T", "W"):
            yield parts[2]


def main():
    nm, database = sys.argv[1], sys.argv[2]
    with open(database) as f:
        commands = json.load(f)
    checked, found = 0, []
    for entry in commands:
        obj = object_without_exceptions(entry["command"])
        if obj is None:
            continue
        if not obj.startswith("/"):
            obj = entry["directory"] + "/" + obj
        try:
            symbols = list(shared_definitions(nm, obj))
        except (subprocess.CalledProcessError, FileNotFoundError):
            continue  # not built in this tree
        checked += 1
        found += [(entry["file"], s) for s in symbols if is_growth_function(s)]
    if checked == 0:
        sys.exit("no-exception objects: none was found to check")
    for source, symbol in found:
        print(f"{source}: built without exceptions, defines {symbol}", file=sys.stderr)
    if found:
        sys.exit("no-exception objects: %d shared copies of growth functions (see above); "
                 "build that code with exceptions or call it out of line" % len(found))
    print(f"no-exception objects: {checked} checked, none defines a growth function")


if __name__ == "__main__":
    main()
