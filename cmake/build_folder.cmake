# SPDX-License-Identifier: MIT
# The build folder as an installation of its own, so that the program runs
# from there (`build/flurrydale MODE`) as an installed one does, without a
# message box:
#
#   <program's folder>/etc/flurrydale/registry.ini   the local-machine hive a
#                                                    program outside a bin
#                                                    folder reads; Dir names
#                                                    the build folder
#   data/options.xml, data/defaultScenario.xml       the settings and the
#                                                    scene list at their
#                                                    defaults, until the
#                                                    saver writes its own
#
# The data generator fills the rest of data/ while building.

file(GENERATE OUTPUT "$<TARGET_FILE_DIR:flurrydale>/etc/flurrydale/registry.ini"
  CONTENT "; Written by the build: the data directory is Dir/data/.\n[Software\\Quillbrook\\Flurrydale]\nDir=${CMAKE_BINARY_DIR}\n")

# Copied once: afterwards they are the saver's own, which a build keeps.
foreach(_fd_state options.xml defaultScenario.xml)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/data/${_fd_state})
    file(COPY ${CMAKE_SOURCE_DIR}/defaults/${_fd_state} DESTINATION ${CMAKE_BINARY_DIR}/data)
  endif()
endforeach()
