#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, or
# the packages named on the command line, only those that are missing. Runs as
# root, or through sudo when there is one.
#   scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

default_packages=(
    cmake g++ make            # the build
    ccache                    # compiles kept between test runs
    qt6-base-dev              # Qt 6 Widgets and Qt Test
    libgl-dev                 # OpenGL headers that Qt's CMake package looks for
    libgtest-dev libgmock-dev # GoogleTest
    fonts-liberation          # serif and sans faces where the Windows ones are missing
    clang-format              # the code format check
    gettext                   # the translation catalogues: xgettext, msgmerge, msgfmt
    xvfb xauth                # a virtual display for running the program without a desktop
    xdotool imagemagick       # the smoke test's real input events and screen reading
    valgrind                  # memcheck watching the real program end by its Exit
    desktop-file-utils appstream  # validating the desktop entry and the metainfo
    dpkg-dev lintian man-db   # the Debian package: dpkg-shlibdeps, its checks, the manual page's
    qt6-wayland weston        # the Wayland platform, and a headless compositor to test it in
    openbox x11-utils         # the smoke test under a window manager (xprop finds it running)
    g++-mingw-w64-x86-64 mingw-w64 googletest wine64 wine  # the Windows build, tested under Wine
    ninja-build fonts-wine    # building Qt for Windows; the fonts Windows programs expect
    nsis librsvg2-bin icoutils  # the Windows installer, and the icon drawn from its SVG
    tesseract-ocr tesseract-ocr-eng  # reading the Windows program's texts off the screen
    at-spi2-core python3-pyatspi dbus-x11  # the screen-reader test: the accessibility
                              # bus and an AT-SPI client (openbox above is its window manager)
    # The browser edition: the WebAssembly toolchain, node for its tests and
    # tools, and the three engines they drive (npm: see scripts/web-check.sh):
    # Chromium, Firefox ESR, and WebKitGTK's WebDriver with its MiniBrowser;
    # librsvg2-bin draws the app's icons (imagemagick above packs them).
    # locales: the German locale WebKitGTK takes its language from, compiled by
    # the page check into a folder of its own.
    emscripten nodejs chromium firefox-esr webkit2gtk-driver librsvg2-bin locales
    nginx apache2             # the site served with its shipped nginx rules and .htaccess
    poppler-utils             # reading the PDF of a test's result (pdftotext, pdfinfo)
    zbar-tools                # reading the teacher's page's QR code off the screen (zbarimg)
    libxml2-utils             # xmllint, validating the SCORM packages' manifests
    # Reading aloud on the desktop: Qt's TextToSpeech for the speech module
    # (Debian's CMake files for it need qt6-declarative-dev), its
    # speech-dispatcher plugin and espeak-ng's voices.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher espeak-ng
    speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils sox  # its test: real speech recorded
)
if [ $# -gt 0 ]; then packages=("$@"); else packages=("${default_packages[@]}"); fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# The packages' services (nginx and apache2 both take port 80) are not started
# by the install: the checks start the servers they need on ports of their
# own. A policy-rc.d already in place (a container's) is left as it is.
if [ ! -e /usr/sbin/policy-rc.d ]; then
    "${sudo[@]}" sh -c 'printf "#!/bin/sh\nexit 101\n" >/usr/sbin/policy-rc.d && chmod 755 /usr/sbin/policy-rc.d'
    trap '"${sudo[@]}" rm -f /usr/sbin/policy-rc.d' EXIT
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
