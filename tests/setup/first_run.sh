#!/usr/bin/env bash
# What a first run says while it installs, with stand-ins for apt and npm on PATH, so that no network is needed.
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

mkdir -p "$scratch/bin" "$scratch/icons" "$scratch/setup"
cp "$tools"/{fetch-icons,package.json,package-lock.json,split-icons.js} "$scratch/icons"
cp "$tools/setup" "$scratch/setup"
printf '#!/bin/sh\n' >"$scratch/setup/fetch-icons"
cat >"$scratch/bin/npm" <<'SCRIPT'
#!/bin/sh
printf '%b' "$NPM_SAYS" >&2
exit 1
SCRIPT
# Nothing is installed, or, with $ONLY_MISSING, all but the packages that it names.
cat >"$scratch/bin/dpkg-query" <<'SCRIPT'
#!/bin/sh
case " ${ONLY_MISSING-$3} " in
  *" $3 "*) echo not-installed ;;
  *) echo installed ;;
esac
SCRIPT
# As apt-get prints it with its status lines on standard output: the first download status comes before the sizes,
# and its notes on standard error come between the download and the unpacking.
cat >"$scratch/bin/apt-get" <<'SCRIPT'
#!/bin/sh
[ "$1" = update ] && exit 0
if read -r line; then
  echo "apt-get was handed the terminal, and read: $line" >&2
  exit 100
fi
cat <<'APT'
Reading package lists...
dlstatus:1:0.0000:Retrieving file 1 of 694
0 upgraded, 694 newly installed, 0 to remove and 0 not upgraded.
Need to get 210 MB of archives.
After this operation, 1067 MB of additional disk space will be used.
Get:1 http://deb.example/debian bookworm/main amd64 cmake amd64 3.25.1-1 [5,600 kB]
dlstatus:120:34.5000:Retrieving file 120 of 694
dlstatus:694:100.0000:Retrieving file 694 of 694
APT
echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
echo "N: Download is performed unsandboxed as root, as the file could not be accessed by user '_apt'." >&2
cat <<'APT'
pmstatus:dpkg-exec:0.0000:Running dpkg
Preparing to unpack .../cmake_3.25.1-1_amd64.deb ...
pmstatus:cmake:57.2000:Unpacking cmake (amd64)
APT
if [ -n "${APT_FAILS:-}" ]; then
  echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
  exit 100
fi
echo "pmstatus:dpkg-exec:99.0000:Running dpkg"
SCRIPT
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch"/bin/* "$scratch/setup/fetch-icons"
export PATH=$scratch/bin:$PATH

# Installing shows apt's sizes and how far it has come, each phase on a line of its own with apt's notes between them,
# and keeps dpkg's lines and debconf's back unless it fails. Apt is not handed the terminal: the user is asked nothing.
if ! out=$("$scratch/setup/setup" 2>&1 <<<"y"); then
  fail "setup failed with a working apt: $out"
fi
for expected in "some 700 packages" "about 2.5 GB" "  Need to get 210 MB of archives." \
  $'\n  Downloading: 30% 100%\nN: Download is performed unsandboxed' $'\n  Unpacking and setting up: 50% 90%\n' \
  "Installed them."; do
  [[ $out == *"$expected"* ]] || fail "expected \"$expected\" in: $out"
done
[[ $out != *"Preparing to unpack"* && $out != *debconf* ]] || fail "dpkg's lines shown though the install went well: $out"
if out=$(APT_FAILS=1 "$scratch/setup/setup" 2>&1); then
  fail "setup passed, though apt failed: $out"
fi
for expected in "returned an error code" "Preparing to unpack" "Installing the packages failed."; do
  [[ $out == *"$expected"* ]] || fail "expected \"$expected\" once apt failed, in: $out"
done
# A later run that adds what the tests need does not speak of a first run's 700 packages.
if ! out=$(ONLY_MISSING="xvfb netpbm" "$scratch/setup/setup" --tests 2>&1); then
  fail "setup failed with a working apt, adding the tests' packages: $out"
fi
[[ $out == *"Installing: xvfb netpbm"* || $out == *"Installing with sudo: xvfb netpbm"* ]] ||
  fail "expected only the tests' packages to be installed, in: $out"
[[ $out != *"700 packages"* && $out == *"Installed them."* ]] || fail "a later run told as a first: $out"

# When npm fails, its own reason is passed on in one line, and the advice fits the reason.
npm_fails() {
  local says=$1 reason=$2 advice=$3 out line
  if out=$(NPM_SAYS=$says XDG_CACHE_HOME=$scratch/cache "$scratch/icons/fetch-icons" 2>&1 >/dev/null); then
    fail "passed, though npm failed with: $says"
    return
  fi
  line=$(grep 'npm says: ' <<<"$out" || true)
  [[ $line == *"npm says: $reason"* ]] || fail "expected \"npm says: $reason\" on one line, in: $out"
  if [[ -n $advice ]]; then
    [[ $out == *"$advice"* ]] || fail "expected \"$advice\" after: $says"
  else
    [[ $out != *cafile* && $out != *"network once"* ]] || fail "advice that does not fit: $out"
  fi
  [[ ! -e $scratch/icons/icons ]] || fail "the icons were linked, though npm failed"
}
npm_fails 'npm ERR! code UNABLE_TO_GET_ISSUER_CERT_LOCALLY
npm ERR! errno UNABLE_TO_GET_ISSUER_CERT_LOCALLY
npm ERR! request to https://registry.example/@iconify-json%2ffluent-emoji failed, reason: unable to get local issuer certificate

npm ERR! A complete log of this run can be found in:
npm ERR!     /home/player/.npm/_logs/2026-12-29T10_00_00_000Z-debug-0.log
' 'UNABLE_TO_GET_ISSUER_CERT_LOCALLY: request to https://registry.example/@iconify-json%2ffluent-emoji failed, reason: unable to get local issuer certificate' \
  'npm config set cafile'
npm_fails 'npm error code SELF_SIGNED_CERT_IN_CHAIN
npm error errno SELF_SIGNED_CERT_IN_CHAIN
npm error request to https://registry.example/@iconify%2ftypes failed, reason: self-signed certificate in certificate chain
npm error A complete log of this run can be found in: /home/player/.npm/_logs/2026-12-29T10_00_00_000Z-debug-0.log
' 'SELF_SIGNED_CERT_IN_CHAIN: request to https://registry.example/@iconify%2ftypes failed' 'npm config set cafile'
npm_fails 'npm ERR! code ENOTFOUND
npm ERR! syscall getaddrinfo
npm ERR! errno ENOTFOUND
npm ERR! network request to https://registry.example/@iconify%2ftypes failed, reason: getaddrinfo ENOTFOUND registry.example
npm ERR! network This is a problem related to network connectivity.
' 'network request to https://registry.example/@iconify%2ftypes failed, reason: getaddrinfo ENOTFOUND' 'network once'
npm_fails 'npm ERR! code EUSAGE
npm ERR!
npm ERR! `npm ci` can only install packages when your package.json and package-lock.json are in sync.
' 'EUSAGE: `npm ci` can only install packages when your package.json and package-lock.json are in sync.' ''
npm_fails 'Killed
' 'Killed' ''

exit $failed
