find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET freetype2 harfbuzz yaml-cpp libpcre2-8 libzip spdlog fmt stb)
if(CINDERSUIT_WINDOWLESS)
    return()
endif()

pkg_check_modules(BackendLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2 openal libcurl)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET gtest_main gmock cpp-httplib)
pkg_check_modules(BenchmarkLibraries REQUIRED IMPORTED_TARGET benchmark)
