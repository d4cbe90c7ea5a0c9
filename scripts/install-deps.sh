#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kelvodex need.
# Checks with dpkg first; apt-get update runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ccache pkg-config lld python3
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5sql5-sqlite libqt5svg5 qt5-image-formats-plugins
  qtscript5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
  libhunspell-dev libexif-dev libcurl4-openssl-dev python3-pyftpdlib
  sqlite3 libsqlite3-dev
  breeze-icon-theme qttranslations5-l10n
  hunspell-de-de hunspell-en-gb hunspell-en-us hunspell-es
  fonts-liberation2 fonts-dejavu-core fonts-symbola poppler-utils libxml2-utils
  xdg-utils libglib2.0-bin
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)

# One query for all of them (dpkg-query is slow to start): what is installed, then what is not.
declare -A installed=()
while read -r status package; do
  [ "$status" = installed ] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
