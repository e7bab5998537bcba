# Installing Orlenta as a desktop program, and its Debian package. Included after the
# targets are defined, so tools that are optional are installed only when they are built.
set(ORLENTA_APP_ID org.orlenta.Orlenta)
set(ORLENTA_DATA ${PROJECT_SOURCE_DIR}/data)

if(TARGET orlenta-convert-book)
  install(TARGETS orlenta-convert-book)
endif()

install(FILES ${ORLENTA_DATA}/${ORLENTA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ORLENTA_DATA}/${ORLENTA_APP_ID}.metainfo.xml.in
               ${ORLENTA_GENERATED}/${ORLENTA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ORLENTA_GENERATED}/${ORLENTA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORLENTA_DATA}/icons/${ORLENTA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${ORLENTA_DATA}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual pages and the changelog, compressed as Debian keeps them (gzip -9n: no name or
# time stamp, so the same sources make the same package), and the machine-readable copyright.
find_program(ORLENTA_GZIP gzip REQUIRED)
set(ORLENTA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/orlenta)
set(orlenta_compressed)
# orlenta_compress(<source> <file in the build folder> <install folder> @ONLY|COPYONLY): the
# source copied into the build folder (with the program's version and release date filled in,
# for @ONLY), gzipped and installed.
function(orlenta_compress source file destination how)
  configure_file(${source} ${ORLENTA_GENERATED}/${file} ${how})
  add_custom_command(OUTPUT ${ORLENTA_GENERATED}/${file}.gz
                     COMMAND ${ORLENTA_GZIP} -9nkf ${ORLENTA_GENERATED}/${file}
                     DEPENDS ${ORLENTA_GENERATED}/${file} VERBATIM)
  install(FILES ${ORLENTA_GENERATED}/${file}.gz DESTINATION ${destination})
  set(orlenta_compressed ${orlenta_compressed} ${ORLENTA_GENERATED}/${file}.gz PARENT_SCOPE)
endfunction()
foreach(page orlenta.1 orlenta-convert-book.1)
  orlenta_compress(${ORLENTA_DATA}/man/${page}.in man/${page} ${CMAKE_INSTALL_MANDIR}/man1 @ONLY)
endforeach()
orlenta_compress(${ORLENTA_CHANGELOG} doc/changelog ${ORLENTA_DOCDIR} COPYONLY)
add_custom_target(orlenta_compressed_docs ALL DEPENDS ${orlenta_compressed})
configure_file(${ORLENTA_DATA}/copyright.in ${ORLENTA_GENERATED}/doc/copyright @ONLY)
install(FILES ${ORLENTA_GENERATED}/doc/copyright DESTINATION ${ORLENTA_DOCDIR})

# The window carries the same icon when run from the build folder.
set_property(TARGET orlenta PROPERTY AUTORCC ON)
target_sources(orlenta PRIVATE ${ORLENTA_DATA}/icons/icons.qrc)

set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VENDOR "Orlenta")
set(CPACK_PACKAGE_CONTACT "${ORLENTA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORLENTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study tool for one book: read, search and annotate it")
# Each line of the long description fits Debian's 80 columns with the space it is given.
set(CPACK_PACKAGE_DESCRIPTION
    "Orlenta shows one book a few sections at a time, moves by printed page,\n"
    "division and section, finds words and narrows the book with AND/OR queries,\n"
    "keeps a note on every section and nine bookmarks, prints and exports pages,\n"
    "and prepares readings with a five-step wizard.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orlenta)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries the binaries link (Qt 6, SQLite, and libmdb when the
# Access reader is built in) and writes the exact package dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are drawn for this font, which the program asks for by name; the Wayland
# platform plugin is loaded at run time (X11's comes with Qt's GUI library), and so are Qt's
# own translations of its buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
