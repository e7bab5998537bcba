# Installing Orlenta as a desktop program, and its Debian package. Included after the
# targets are defined, so tools that are optional are installed only when they are built.
set(ORLENTA_APP_ID org.orlenta.Orlenta)
set(ORLENTA_DATA ${PROJECT_SOURCE_DIR}/data)

if(TARGET orlenta-convert-book)
  install(TARGETS orlenta-convert-book)
endif()

install(FILES ${ORLENTA_DATA}/${ORLENTA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORLENTA_DATA}/${ORLENTA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORLENTA_DATA}/icons/${ORLENTA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${ORLENTA_DATA}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The window carries the same icon when run from the build folder.
set_property(TARGET orlenta PROPERTY AUTORCC ON)
target_sources(orlenta PRIVATE ${ORLENTA_DATA}/icons/icons.qrc)

set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VENDOR "Orlenta")
set(CPACK_PACKAGE_CONTACT "Orlenta developers <orlenta@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study tool for one book: read, search and annotate it")
set(CPACK_PACKAGE_DESCRIPTION
    "Orlenta shows one book a few sections at a time, moves by printed page, division and\n"
    "section, finds words and narrows the book with AND/OR queries, keeps a note on every\n"
    "section and nine bookmarks, prints and exports pages, and prepares readings with a\n"
    "five-step wizard.")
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
# platform plugin is loaded at run time (X11's comes with Qt's GUI library).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
