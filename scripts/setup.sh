#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
# Idempotent: packages already present are left as they are.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libicu-dev zlib1g-dev libxml2-dev libssl-dev openssl ca-certificates
  libcurl4-openssl-dev  # the HTTP client's requests (platform/http)
  duktape-dev  # the interpreter of proxy auto-configuration scripts, built from its source (platform/http)
  libpsl-dev  # the public suffix list: how far WPAD names may go up (platform/http)
  libglib2.0-dev  # GIO: the desktop's proxy settings (GNOME's org.gnome.system.proxy)
  nginx-light squid tinyproxy apache2-utils curl  # the HTTP client's test peers and benchmark (testing/pairs_http)
  libpcre2-dev  # 16-bit regular expressions (users/)
  python3
  netbase  # the services database (/etc/services) that service names are looked up in
  ccache  # compiler cache, used by every build where present
  libprotobuf-dev protobuf-compiler  # the reference serialiser the formatter benchmark measures against
  libgrpc++-dev protobuf-compiler-grpc  # the reference remote call the call benchmark measures against
  liblitehtml-dev  # the reference layout the HTML benchmark measures against
  libsqlite3-dev  # the reference database the users-database benchmark measures against
  libhunspell-dev hunspell-fr  # spell checking, with the French dictionaries
  hunspell-en-us  # a second spelling language for the tests
  xdg-utils dbus-bin  # opening documents and links, showing files in the file manager
  # The window layer: Qt 6 Gui, Widgets, PrintSupport and Test (the offscreen
  # and xcb platform plugins come with libqt6gui6), the TIFF/WebP readers,
  # and the fonts that stand in for the faces the screens ask for.
  qt6-base-dev qt6-image-formats-plugins fonts-liberation2 fonts-dejavu-core
  xvfb xauth  # a display for trying the window programs headless (xvfb-run)
  xdotool x11-xserver-utils  # pointer, keys and the X resources (xrdb) for app/demo/essai-xvfb.sh
  x11-apps x11-utils iproute2  # xwd, xprop, ss: the console's start-up test on a virtual screen
  # The icon font, built at build time: the source font of its glyphs from
  # U+F000 on, the icon sets most glyphs below U+F000 are taken from
  # (ui/icones/police/correspondances.txt), and fontforge's Python module
  # that merges them with the project's own.
  fonts-font-awesome fonts-materialdesignicons-webfont fonts-material-design-icons-iconfont
  python3-fontforge
  python3-aiosmtpd  # a real SMTP server for the SMTP client's tests (testing/smtp/)
  cups-daemon cups-client  # a private print server for the printer list's tests (testing/impression/)
  nlohmann-json3-dev  # the JSON answers of the OAuth 2.0 token endpoints and relay
  libqrencode-dev  # the QR code of the OAuth authorisation dialog
  libcpp-httplib-dev  # the OAuth test server (testing/)
  zbar-tools  # zbarimg: the QR code's tests read it back
  libqpdf-dev  # protecting the PDF exports (printing/cibles)
  poppler-utils qpdf  # pdftotext, pdfinfo, qpdf: the PDF exports' tests read the files back
  pkexec  # the elevation helper that starts the Windows-administration copy (console/serveurhttp/adminwindows)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "These packages are missing and need root to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
