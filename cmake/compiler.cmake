set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

include_directories(${PROJECT_SOURCE_DIR})

# Tables leave out the fields that keep their defaults.
set(flags -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
          -Wno-missing-field-initializers -Werror)

# A fused multiply-add would change the last digit from one processor to the next.
list(APPEND flags -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees overlaps in std::string that are not there.
  list(APPEND flags -Wno-restrict)
  # A unique symbol would keep a freed library, and its state, in memory.
  list(APPEND flags -fno-gnu-unique)
else()
  # Entry points have undecorated names and take C++ strings all the same.
  list(APPEND flags -Wno-return-type-c-linkage)
endif()

if(ZOL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  list(APPEND flags ${sanitizers} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(ZOL_FUZZ)
  list(APPEND flags -fsanitize=fuzzer-no-link)
  # libFuzzer goes on reading the counters of a library that has been freed.
  add_link_options(LINKER:-z,nodelete)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flags}>")

if(WIN32)
  enable_language(RC)
  # No compiler runtime has to be shipped beside the libraries.
  add_link_options(-static -s)
endif()
