# No contraction into fused multiply-adds: a server must be able to replay a battle to the bit.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# With paths relative to the checkout, every checkout on a machine shares one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ccache)

set(SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -fsanitize-ignorelist=../../cmake/sanitizer_ignorelist.txt)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SANITIZERS})
endif()
