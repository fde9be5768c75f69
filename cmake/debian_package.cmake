# The Debian package of the Linux desktop build, made by `cpack` in the build folder from what
# `cmake --install` installs: kennwerk_<project version>_<arch>.deb. Its bytes depend only on the
# sources: CPack takes every time stamp from SOURCE_DATE_EPOCH, owns everything by root, lists
# the files sorted and compresses without time stamps; the directories' modes are set here so
# that no umask leaks in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kennwerk)
set(CPACK_PACKAGE_VENDOR "Kennwerk-Entwickler")
set(CPACK_PACKAGE_CONTACT "Kennwerk-Entwickler <kennwerk@example.org>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "password generator with a small German window
Kennwerk generates passwords of 8 to 30 characters from the system's cryptographic random
source and copies them to the clipboard or saves them, with an account name and a note,
into a text file. It uses no network and keeps nothing between runs.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# The libraries (GTK 3 and what it brings) as dpkg-shlibdeps finds them in the program; the two
# font families that stand in for the Windows faces are no library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-open-sans, fonts-liberation")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
