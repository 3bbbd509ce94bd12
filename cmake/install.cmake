# SPDX-License-Identifier: MIT
# Installation: `cmake --install <build> [--prefix P]`, DESTDIR honoured.
#
#   bin/flurrydale                              the program
#   libexec/xscreensaver/flurrydale             the xscreensaver hack (a link to it)
#   share/flurrydale/data/                      scenes, snowflakes, shaders
#   share/xscreensaver/config/flurrydale.xml    xscreensaver-settings' options
#   share/man/man6/flurrydale.6                 manual page
#   share/applications/flurrydale.desktop       opens the configuration dialog
#   share/doc/flurrydale/                       help pages, README
#   <sysconfdir>/flurrydale/registry.ini        the installation directory
#
# <sysconfdir> is /etc for the prefixes /usr and /, else <prefix>/etc: the
# program looks for the hive there, beside its own bin folder.
#
# Paths that depend on the prefix are worked out when installing, because
# `--prefix` may differ from the prefix the build was configured with.

include(GNUInstallDirs)

install(TARGETS flurrydale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data generator fills this folder while building; an installation
# without it would be a saver with nothing to show, so its absence is an
# error here rather than an empty data directory. A saver run from the build
# folder leaves its own settings, scene list and temporary files there; they
# are not part of the installation: the defaults of defaults/ are installed
# instead, so that a first start opens no "Error opening file" box. Folders
# keep the owner's write bit: the scene scan takes a folder without it for a
# read-only one and leaves it out. The dialog's pictures are built into the
# program; a dialog/ folder that older builds painted here is left out.
set(_fd_data ${CMAKE_BINARY_DIR}/data)
install(DIRECTORY ${_fd_data}/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/flurrydale/data
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                              GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
        REGEX "^${_fd_data}/(options|defaultScenario)\\.xml$" EXCLUDE
        REGEX "^${_fd_data}/dialog$" EXCLUDE
        REGEX "\\.tmp[^/]*$" EXCLUDE)
foreach(_fd_written options.xml defaultScenario.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/defaults/${_fd_written}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/flurrydale/data)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/hacks/config/flurrydale.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/flurrydale.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/docs/desktop/flurrydale.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The hack as MATE's screen saver (and Xfce's and Cinnamon's) finds it:
# share/applications/screensavers/flurrydale.desktop, the theme
# "screensavers-flurrydale"; it runs the Exec line with XSCREENSAVER_WINDOW set.
install(FILES ${CMAKE_SOURCE_DIR}/docs/desktop/flurrydale-screensaver.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers
        RENAME flurrydale.desktop)
# The README goes beside the help pages, with its links made to fit there:
# docs/help/<page> becomes <page>, and what else it links to under docs/
# (the pictures, the architecture) is installed at the same place relative
# to it. It is rewritten whenever it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md _fd_readme)
string(REGEX REPLACE "\\]\\(docs/(help/)?" "](" _fd_readme "${_fd_readme}")
file(WRITE ${CMAKE_BINARY_DIR}/doc/README.md "${_fd_readme}")
install(FILES ${CMAKE_SOURCE_DIR}/docs/help/index.html
              ${CMAKE_SOURCE_DIR}/docs/help/making-scenes.html
              ${CMAKE_SOURCE_DIR}/docs/help/help.css
              ${CMAKE_BINARY_DIR}/doc/README.md
              ${CMAKE_SOURCE_DIR}/docs/architecture.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/flurrydale)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/pictures
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/flurrydale
        FILES_MATCHING PATTERN "*.png")

# The install-time steps below run inside the install script, where
# CMAKE_INSTALL_PREFIX is the prefix in force and DESTDIR comes from the
# environment. Each file they make is added to install_manifest.txt as CMake
# adds its own: the path below the prefix, without DESTDIR.
install(CODE "
  set(_fd_bindir [[${CMAKE_INSTALL_BINDIR}]])
  set(_fd_libexecdir [[${CMAKE_INSTALL_LIBEXECDIR}]])
  set(_fd_datadir [[${CMAKE_INSTALL_DATADIR}]])
  string(REGEX REPLACE \"/+$\" \"\" _fd_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  foreach(_fd_var _fd_bindir _fd_libexecdir _fd_datadir)
    if(NOT IS_ABSOLUTE \"\${\${_fd_var}}\")
      set(\${_fd_var} \"\${_fd_prefix}/\${\${_fd_var}}\")
    endif()
  endforeach()
  if(_fd_prefix STREQUAL \"\" OR _fd_prefix STREQUAL \"/usr\")
    set(_fd_sysconfdir /etc)
  else()
    set(_fd_sysconfdir \"\${_fd_prefix}/etc\")
  endif()

  # The xscreensaver hack: a relative link, so the installed tree can move.
  set(_fd_hack \"\${_fd_libexecdir}/xscreensaver/flurrydale\")
  file(RELATIVE_PATH _fd_target \"\${_fd_libexecdir}/xscreensaver\" \"\${_fd_bindir}/flurrydale\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_fd_libexecdir}/xscreensaver\")
  file(REMOVE \"\$ENV{DESTDIR}\${_fd_hack}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${_fd_hack} -> \${_fd_target}\")
  file(CREATE_LINK \"\${_fd_target}\" \"\$ENV{DESTDIR}\${_fd_hack}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_fd_hack}\")

  # The local-machine hive: where the data directory's parent lies.
  set(_fd_hive \"\${_fd_sysconfdir}/flurrydale/registry.ini\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${_fd_hive}\")
  file(WRITE \"\$ENV{DESTDIR}\${_fd_hive}\"
    \"; Written by the Flurrydale installation: the data directory is Dir/data/.\\n\"
    \"[Software\\\\Quillbrook\\\\Flurrydale]\\n\"
    \"Dir=\${_fd_datadir}/flurrydale\\n\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_fd_hive}\")
")
