# How everything is compiled, and the two functions that turn a folder into a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-add would make a match depend on the processor that plays it.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these falsely inside the standard library's strings, vectors and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()

set(HOLDOUT_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(HOLDOUT_SANITIZERS)
  add_compile_options(-fsanitize=${HOLDOUT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${HOLDOUT_SANITIZERS})
endif()
if(BUILD_SHARED_LIBS)
  # All position-independent, as a shared library must be, so that all can use the engine's precompiled headers.
  add_compile_options(-fPIC)
endif()
if(HOLDOUT_SANITIZERS MATCHES "fuzzer" AND HOLDOUT_SANITIZERS MATCHES "undefined")
  # clang 14 cannot emit the check of indirect calls beside the fuzzer's coverage in a coroutine.
  add_compile_options(-fno-sanitize=function)
endif()
if(HOLDOUT_SANITIZERS MATCHES "thread")
  # ThreadSanitizer cannot follow asio's bare fences; its queues hold their own locks, which it can follow.
  add_compile_definitions(ASIO_DISABLE_FENCED_BLOCK)
endif()

# Has a target that stands on the engine share the engine's precompiled headers.
function(holdout_precompile name)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()

# A library of every source under a folder but its main.cpp and the subfolder named after EXCEPT. It is shared when
# BUILD_SHARED_LIBS is on, unless marked STATIC: the sanitizers' build would otherwise link the game's code whole into
# each of its fifty test programs. The other arguments are passed to target_link_libraries.
function(holdout_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  cmake_parse_arguments(library STATIC EXCEPT "" ${ARGN})
  if(library_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${library_EXCEPT}/")
  endif()
  if(library_STATIC)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} ${sources})
    # The engine's precompiled headers are made without the macro that CMake defines in a shared library's code.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  endif()
  target_link_libraries(${name} ${library_UNPARSED_ARGUMENTS})
endfunction()

# A program of a folder's main.cpp and the libraries named after it.
function(holdout_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
