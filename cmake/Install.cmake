# Installing and packaging. The program finds its content relative to itself (app/AssetsFolder.cpp):
# in the build tree through a link beside it, once installed in its prefix's data folder, so an
# installed prefix can be moved as a whole.
include(GNUInstallDirs)

set(LT_DATA_DIR ${CMAKE_INSTALL_DATADIR}/loneturret)
file(RELATIVE_PATH assets_from_program /${CMAKE_INSTALL_BINDIR} /${LT_DATA_DIR})
target_compile_definitions(lt_app PRIVATE LT_ASSETS_FROM_PROGRAM="${assets_from_program}")
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS loneturret RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${LT_DATA_DIR} PATTERN README.md EXCLUDE)
install(FILES packaging/loneturret.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/sprites/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME loneturret.svg)

# cpack --preset deb: a Debian package whose library dependencies are read from the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loneturret)
set(CPACK_PACKAGE_VENDOR "Lone Turret")
set(CPACK_PACKAGE_CONTACT "Lone Turret maintainers <maintainers@loneturret.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait-mode idle tower-defence game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "One turret stands in the middle of the map; the enemies of a world come wave by wave and walk at it. "
       "The turret shoots by itself; your choices are which upgrades to buy, in the run and between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are found through fontconfig at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
