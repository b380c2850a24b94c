find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What any layer may include.
pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE PkgConfig::COMMON Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the platform layer sees. A program loads just those that it really uses.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    spdlog protobuf libffi libcurl libzip libcrypto
    sdl2 glesv2 egl freetype2 harfbuzz stb
    libavcodec libavformat libavutil libswresample libswscale soundtouch kissfft-float)
pkg_check_modules(LUA REQUIRED lua5.4-c++)
add_library(wrapped_libraries INTERFACE)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${LUA_INCLUDE_DIRS})
# Named by hand: lpeg's own description pulls in the C build of Lua, whose errors skip destructors.
# Static, because a bound call is mostly calls into Lua, and those are cheaper when direct.
target_link_libraries(wrapped_libraries INTERFACE
    PkgConfig::WRAPPED liblua5.4-lpeg.a liblua5.4-c++.a ${CMAKE_DL_LIBS})

# The JVM is loaded on first use, so only its header and its place are needed here.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} JAVA_HOME)
cmake_path(GET JAVA_HOME PARENT_PATH JAVA_HOME)
cmake_path(GET JAVA_HOME PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)
set_source_files_properties(src/platform/java/java.cpp PROPERTIES
    COMPILE_OPTIONS "-isystem${JAVA_INCLUDE_PATH};-isystem${JAVA_INCLUDE_PATH2}"
    COMPILE_DEFINITIONS "JVM_LIBRARY=\"${JAVA_JVM_LIBRARY}\"")
