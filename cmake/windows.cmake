# The Windows build: the same layers from the same sources, over the Windows
# backend of the platform layer, linked into one screen saver file,
# Flurrydale.scr, with no library beside it. The top-level CMakeLists.txt
# includes this file instead of its own targets when the target system is
# Windows (cross-compiled with cmake/mingw-w64.cmake; scripts/build-windows
# prepares the static libraries under FLURRYDALE_WIN_PREFIX and the host's
# data generator, FLURRY_HOST_DATAGEN).
#
# The configuration dialog's core is the same; its toolkit is the native
# one (src/dialog_win32) instead of FLTK. Left out here: the FLTK backend,
# and the tools, which build on the X11 backend.

set(FLURRY_HOST_DATAGEN "" CACHE FILEPATH "The data generator built for the build machine")
if(NOT FLURRY_HOST_DATAGEN)
  message(FATAL_ERROR "FLURRY_HOST_DATAGEN must name the data generator built for this machine")
endif()

add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 GLEW_STATIC)
set(FLURRY_WARNINGS -Wall -Wextra)
# One file, nothing beside it: the C and C++ runtimes go into the program.
add_link_options(-static -static-libgcc -static-libstdc++)

find_path(FLURRY_WIN_INCLUDE tinyxml2.h REQUIRED)
find_library(FLURRY_TINYXML2 tinyxml2 REQUIRED)
find_library(FLURRY_JPEG NAMES libjpeg.a jpeg REQUIRED)
find_library(FLURRY_GLEW NAMES libglew32.a glew32 REQUIRED)
find_library(FLURRY_ZLIB NAMES libz.a z REQUIRED)
include_directories(SYSTEM ${FLURRY_WIN_INCLUDE})
# clock_gettime (the frame statistics) comes from winpthreads, linked in.
set(FLURRY_WIN_SYSTEM_LIBS opengl32 glu32 gdi32 user32 advapi32 shell32 winpthread)

# The files of the platform layer that stand on X11, GLX, EGL, FLTK or POSIX
# calls; their Windows counterparts are the win32_*.cpp files beside them,
# or the system's own calls.
set(FLURRY_POSIX_ONLY
  platform/files.cpp platform/find_listing_posix.cpp platform/fltk_handles.cpp
  platform/gl_current_x11.cpp platform/gl_headless.cpp platform/gl_offscreen.cpp
  platform/gl_surface.cpp platform/gl_x11.cpp platform/heap_policy.cpp platform/install_layout.cpp
  platform/library.cpp platform/message_box_fltk.cpp platform/message_queue.cpp
  platform/no_display.cpp platform/paint.cpp platform/registry.cpp platform/shell_execute.cpp
  platform/system_state.cpp platform/termination.cpp platform/window_api.cpp
  platform/window_class.cpp platform/window_table.cpp)

function(flurry_win_module name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/src/platform/x11_[^/]*$")
  foreach(ex ${FLURRY_POSIX_ONLY} ${ARGN})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/src/${ex})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${FLURRY_WARNINGS})
endfunction()

# The layers, bottom up, linked as on Linux.
flurry_win_module(flurry_platform platform)
target_link_libraries(flurry_platform PUBLIC ${FLURRY_WIN_SYSTEM_LIBS})
flurry_win_module(flurry_data data)
target_link_libraries(flurry_data PRIVATE flurry_platform ${FLURRY_TINYXML2})
flurry_win_module(flurry_settings settings)
target_link_libraries(flurry_settings PRIVATE flurry_platform flurry_data ${FLURRY_TINYXML2})
flurry_win_module(flurry_catalogue catalogue)
target_link_libraries(flurry_catalogue PRIVATE flurry_platform flurry_data ${FLURRY_TINYXML2})
flurry_win_module(flurry_resources resources)
target_link_libraries(flurry_resources PUBLIC flurry_platform PRIVATE flurry_data)
flurry_win_module(flurry_render render)
target_link_libraries(flurry_render PUBLIC flurry_platform PRIVATE flurry_data ${FLURRY_GLEW} ${FLURRY_JPEG} ${FLURRY_ZLIB})
flurry_win_module(flurry_scene scene)
target_link_libraries(flurry_scene PRIVATE flurry_render flurry_settings flurry_catalogue flurry_data flurry_platform
  ${FLURRY_TINYXML2})
flurry_win_module(flurry_saver saver)
target_link_libraries(flurry_saver PRIVATE flurry_scene flurry_render flurry_catalogue flurry_settings flurry_data
  flurry_platform ${FLURRY_GLEW})
flurry_win_module(flurry_config_ui config_ui)
target_link_libraries(flurry_config_ui PUBLIC flurry_platform flurry_resources
  PRIVATE flurry_saver flurry_scene flurry_catalogue flurry_render flurry_settings flurry_data)
# The dialog's native backend: the system's dialogs and common controls.
flurry_win_module(flurry_dialog_win32 dialog_win32)
target_link_libraries(flurry_dialog_win32 PUBLIC flurry_config_ui flurry_platform flurry_resources comctl32)
flurry_win_module(flurry_shell shell)
target_link_libraries(flurry_shell PUBLIC flurry_platform flurry_settings
  PRIVATE flurry_dialog_win32 flurry_config_ui flurry_saver flurry_scene flurry_catalogue flurry_render flurry_resources flurry_data)

# The data generator of the build machine paints the dialog's pictures
# (compiled into the resources library) and the installation data.
set(FLURRY_DIALOG_BITMAPS ${CMAKE_BINARY_DIR}/generated/dialog_bitmaps.cpp)
add_custom_command(OUTPUT ${FLURRY_DIALOG_BITMAPS}
  COMMAND ${FLURRY_HOST_DATAGEN} --dialog-bitmaps ${FLURRY_DIALOG_BITMAPS}
  DEPENDS ${FLURRY_HOST_DATAGEN} VERBATIM)
target_sources(flurry_resources PRIVATE ${FLURRY_DIALOG_BITMAPS})
file(GLOB_RECURSE datagen_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(datagen_stamp ${CMAKE_BINARY_DIR}/installation_data.stamp)
add_custom_command(OUTPUT ${datagen_stamp}
  COMMAND ${FLURRY_HOST_DATAGEN} ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${datagen_stamp}
  DEPENDS ${FLURRY_HOST_DATAGEN} ${datagen_text_sources} VERBATIM)
add_custom_target(installation_data ALL DEPENDS ${datagen_stamp})

# The screen saver: a GUI program named .scr, with its display name, icon
# and version information compiled in by windres.
set(FLURRY_WIN_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/flurrydale.rc.in ${CMAKE_BINARY_DIR}/flurrydale.rc @ONLY)
add_executable(flurrydale WIN32 src/main.cpp ${CMAKE_BINARY_DIR}/flurrydale.rc)
target_include_directories(flurrydale PRIVATE ${CMAKE_SOURCE_DIR}/packaging/windows)
set_target_properties(flurrydale PROPERTIES OUTPUT_NAME Flurrydale SUFFIX .scr)
target_compile_options(flurrydale PRIVATE ${FLURRY_WARNINGS})
target_link_libraries(flurrydale PRIVATE flurry_shell flurry_dialog_win32 flurry_config_ui)

if(FLURRYDALE_TESTS AND EXISTS ${CMAKE_SOURCE_DIR}/tests/windows/CMakeLists.txt)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
