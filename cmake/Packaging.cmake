# Installation (cmake --install) and the Debian package (cpack -G DEB, see tools/package.sh).
include(GNUInstallDirs)
# Installing (and packaging) needs the programs only, not every test: tools/package.sh builds them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS orvQRM orvqrm-admin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# share/orvqrm beside bin marks an installed program: it keeps its working folders in the
# user's state folder (base/InitGlobals.cpp).
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/orvqrm-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/sql/suite-control.sqlite.sql
              ${PROJECT_SOURCE_DIR}/sql/suite-control.tsql.sql
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orvqrm/sql)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvqrm.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvqrm.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, compressed as Debian keeps them.
find_program(GZIP gzip REQUIRED)
set(man_pages)
foreach(page orvQRM.1 orvqrm-admin.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${GZIP} -9nf -k ${CMAKE_BINARY_DIR}/man/${page}
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page} VERBATIM)
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's documents where Debian keeps them: the copyright as it is, the changelog and
# the README compressed.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvqrm)
set(compressed_docs)
foreach(doc changelog README.md)
  if(doc STREQUAL "README.md")
    set(source ${PROJECT_SOURCE_DIR}/README.md)
  else()
    set(source ${PROJECT_SOURCE_DIR}/packaging/${doc})
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/doc/${doc}
    COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/doc/${doc}
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed_docs ${CMAKE_BINARY_DIR}/doc/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${compressed_docs} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvqrm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "orvQRM maintainers <orvqrm@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loyalty-member registration for retail branches")
set(CPACK_PACKAGE_DESCRIPTION
  "orvQRM registers, finds and updates loyalty members at a branch (embedded SQLite sites or SQL Server through ODBC); orvqrm-admin makes, upgrades, backs up and fills sites.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; the plug-ins Qt loads at run time
# (the X11 platform, the SQLite and ODBC database drivers) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-odbc")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "tdsodbc")
include(CPack)
