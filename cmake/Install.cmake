# Install rules and the Debian package.
#
# Layout under the prefix (GNU install directories):
#   bin/bingo-quest                         the game
#   share/bingo-quest/{assets,resources}    its read-only content
#   share/doc/bingo-quest/                  licences of the fonts and a copyright note
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop integration
# The game finds its content relative to its own executable
# (bin/../share/bingo-quest), so any prefix works.
include(GNUInstallDirs)

set(BINGO_GAME_ID "bingo-quest")
set(BINGO_APP_ID "com.brightleaf.BingoQuest")
# Where the maker publishes the game's page and its store screenshots; the
# metainfo file names the screenshots under it. A packager sets the real one.
set(BINGO_HOMEPAGE_URL "https://bingo-quest.brightleaf.example" CACHE STRING "Home page of the game (AppStream metainfo)")

# As a target, so install --strip and the package strip it; the build tree
# keeps its short name (build/bingo), the installed game takes the game's id.
install(TARGETS bingo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/bingo\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${BINGO_GAME_ID}\")")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/resources
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${BINGO_GAME_ID}
        PATTERN "*.md" EXCLUDE PATTERN "OFL-*.txt" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-Comfortaa.txt ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-Nanum.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-Manrope.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BINGO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${BINGO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${BINGO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${BINGO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/bingo-quest.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BINGO_APP_ID}.svg)
foreach(size 48 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/bingo-quest-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${BINGO_APP_ID}.png)
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/screenshots DESTINATION ${CMAKE_INSTALL_DATADIR}/${BINGO_GAME_ID})

# cpack -G DEB in the build folder makes bingo-quest_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME ${BINGO_GAME_ID})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brightleaf")
set(CPACK_PACKAGE_CONTACT "Brightleaf games <games@brightleaf.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bingo adventure over maps of levels")
set(CPACK_PACKAGE_DESCRIPTION "Bingo Quest is a single-player bingo game for touch screens and the
desktop: travel four quest paths of 80 levels over two lands, daub the
called numbers on two or four cards, collect keys, coins and puzzle pieces,
open treasure chests, spin the daily wheel and reveal pictures for the
gallery. In 13 languages, with a caller voice.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BINGO_HOMEPAGE_URL})
# Dependencies from the shared libraries the game links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
