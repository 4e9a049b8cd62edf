# Installing the game in the GNU folders (cmake --install, with
# CMAKE_INSTALL_PREFIX and DESTDIR) and its Debian package (cpack -G DEB):
# the program, the bundled scenario, the desktop entry, the icon, the
# AppStream metadata, the manual page and the package's documents.
include(GNUInstallDirs)

set(OSTREL_APP_ID "net.ostrel1943.Ostrel" CACHE STRING
    "Reverse-domain id of the desktop entry, the icon and the AppStream metadata")
set(OSTREL_PACKAGE_MAINTAINER
    "Ostrel 1943 maintainers <maintainers@users.noreply.c-seed-227fb0f2.example>" CACHE STRING
    "Maintainer field of the Debian package")
set(OSTREL_RELEASE_DATE "2026-12-23")
set(OSTREL_RELEASE_DATE_RFC2822 "Wed, 23 Dec 2026 00:00:00 +0000")
set(OSTREL_INSTALLED_SCENARIO_DIR "${CMAKE_INSTALL_FULL_DATADIR}/ostrel")
set(OSTREL_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(OSTREL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program finds the installed scenario from its own folder, so that an
# install under any prefix or into a DESTDIR runs; the full folder is the
# fallback.
file(RELATIVE_PATH ostrel_bin_to_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})
target_compile_definitions(ostrel_app PRIVATE
  OSTREL_BIN_TO_DATA_DIR="${ostrel_bin_to_data}"
  OSTREL_INSTALL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}")

if(NOT TARGET ostrel)
  return()  # nothing to install without the window backend
endif()

install(TARGETS ostrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
get_property(ostrel_scenario_files GLOBAL PROPERTY OSTREL_SCENARIO_FILES)
install(FILES ${ostrel_scenario_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/ostrel)

configure_file(${OSTREL_PACKAGING}/ostrel.desktop.in
               ${OSTREL_PACKAGING_OUT}/${OSTREL_APP_ID}.desktop @ONLY)
install(FILES ${OSTREL_PACKAGING_OUT}/${OSTREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${OSTREL_PACKAGING}/ostrel.metainfo.xml.in
               ${OSTREL_PACKAGING_OUT}/${OSTREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${OSTREL_PACKAGING_OUT}/${OSTREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${OSTREL_PACKAGING}/ostrel.6.in ${OSTREL_PACKAGING_OUT}/ostrel.6 @ONLY)
install(FILES ${OSTREL_PACKAGING_OUT}/ostrel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
configure_file(${OSTREL_PACKAGING}/changelog.in ${OSTREL_PACKAGING_OUT}/changelog @ONLY)
install(FILES ${OSTREL_PACKAGING}/copyright ${OSTREL_PACKAGING_OUT}/changelog
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon, drawn from the map source by the scenario builder.
set(ostrel_icon_dir ${OSTREL_PACKAGING_OUT}/icons)
set(ostrel_icons "")
foreach(size 48 64 128 256)
  list(APPEND ostrel_icons ${ostrel_icon_dir}/${size}x${size}/apps/${OSTREL_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${ostrel_icons}
  COMMAND ostrel_scenario_builder --icons ${CMAKE_SOURCE_DIR}/scenario ${ostrel_icon_dir}
          ${OSTREL_APP_ID}
  DEPENDS ostrel_scenario_builder ${CMAKE_SOURCE_DIR}/scenario/map.txt
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(ostrel_icons ALL DEPENDS ${ostrel_icons})
install(DIRECTORY ${ostrel_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package: the same files under /usr, laid out as Debian keeps
# them (cmake/deb_layout.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${OSTREL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${OSTREL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "operational hex wargame of an island invasion, for one or two players
Invasion of Ostrel 1943 is a wargame of the Allied invasion of an island
in 1943, played with unit counters on a hex map. Two people play at one
screen (a blank hand-over screen between their turns if they like) or by
e-mail, sending each other one turn file a turn; or one person plays
either side against the computer. Each turn runs through reinforcements,
movement, combat and exploitation; the game enforces movement points,
terrain costs, stacking and zones of control, traces supply, resolves
attacks on a combat results table and scores victory points. Games can be
recorded and replayed.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, so no library dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS console-data)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_layout.cmake)
set(CPACK_OSTREL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_OSTREL_COMPRESSED ${CMAKE_INSTALL_MANDIR}/man6/ostrel.6 ${CMAKE_INSTALL_DOCDIR}/changelog)
include(CPack)
