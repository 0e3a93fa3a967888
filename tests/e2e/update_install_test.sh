#!/usr/bin/env bash
# The update from the notice to the band's return, on a copy installed into a scratch root
# (only a program from a package updates itself), driven over the accessibility bus:
#   update_install_test.sh BUILD_DIR installed|checksum|name|vanished|silent
# A local FTP server offers version 301 with a package built here and its checksum. The
# notice appears; Yes ends the band and the updater shows its steps. The package tool is a
# recorder in front of PATH: "installed" expects it to receive the verified package through
# "pkexec apt-get install -y" and the band to come back saying so. A wrong checksum, a
# package of another name, a package gone from the server and a server that stops
# answering each end with the reason in the updater's window, the band back with the reason
# in its bubble, and no install command run.
set -uo pipefail
source "$(dirname "$0")/x_session.sh"
a11y_session "$@"
[[ $# -eq 2 && $2 =~ ^(installed|checksum|name|vanished|silent)$ ]] ||
    fail "usage: update_install_test.sh BUILD_DIR installed|checksum|name|vanished|silent"
BUILD_DIR=$(cd "$1" && pwd) || fail "no build folder $1"
CASE=$2

x_session_start "$BUILD_DIR/bin"
a11y_start
ROOT=$SHOTS/root
DESTDIR=$ROOT cmake --install "$BUILD_DIR" --prefix /usr >"$SHOTS/install.log" 2>&1 ||
    fail "cmake --install: $(tail -n 5 "$SHOTS/install.log")"
BIN_DIR=$ROOT/usr/bin
band_prepare
# German in one case, so that both languages reach the user.
if [[ $CASE == name ]]; then
    band_setting Sprache 2
    NOTICE_NAME="Update verfügbar" QUESTION="Jetzt Update installieren?" YES=Ja
    UPDATER_TITLE="Quillaband-Update" CLOSE="Schließen"
else
    band_setting Sprache 1
    NOTICE_NAME="Update available" QUESTION="Install update now?" YES=Yes
    UPDATER_TITLE="Quillaband update" CLOSE=Close
fi
case $CASE in
installed) REASON="Version 3.01 has been installed." ;;
checksum) REASON="Update failed: wrong checksum." ;;
name) REASON="Update-Fehler: falscher Paketname." ;;
vanished | silent) REASON="Update failed: could not download." ;;
esac

# The package tool: a pkexec first in PATH that notes its arguments and the checksum of the
# file it got, and holds the updater in its last step until the test has looked at it.
mkdir -p "$HOME/bin"
cat >"$HOME/bin/pkexec" <<SCRIPT
#!/bin/sh
{ echo "\$*"; sha256sum <"\$4" | cut -d' ' -f1; } >"$HOME/installs"
i=0
while [ ! -e "$HOME/go" ] && [ \$i -lt 200 ]; do sleep 0.1; i=\$((i + 1)); done
SCRIPT
chmod +x "$HOME/bin/pkexec"
export PATH=$HOME/bin:$PATH TMPDIR=$HOME/tmp
mkdir "$TMPDIR"

FTP_ROOT=$SHOTS/ftp
PACKAGE=quillaband_3.01_amd64.deb
mkdir -p "$FTP_ROOT" "$SHOTS/package/DEBIAN"
printf '301\r\n' >"$FTP_ROOT/serverversion.txt"
printf 'Package: %s\nVersion: 3.01\nArchitecture: amd64\nMaintainer: Test <test@example.org>\nDescription: a test package\n' \
    "$([[ $CASE == name ]] && echo quillaband-extra || echo quillaband)" \
    >"$SHOTS/package/DEBIAN/control"
dpkg-deb --root-owner-group --build "$SHOTS/package" "$FTP_ROOT/$PACKAGE" >/dev/null ||
    fail "dpkg-deb --build"
EXPECTED=$(sha256sum <"$FTP_ROOT/$PACKAGE" | cut -d' ' -f1)
if [[ $CASE == checksum ]]; then
    printf '%s  %s\n' "$(echo other | sha256sum | cut -d' ' -f1)" "$PACKAGE"
else
    printf '%s  %s\n' "$EXPECTED" "$PACKAGE"
fi >"$FTP_ROOT/$PACKAGE.sha256"

/usr/bin/python3 "$(dirname "$0")/../support/ftp_server.py" --root "$FTP_ROOT" \
    --user quillabd --password q3update --log "$SHOTS/ftp.log" >"$SHOTS/ftp.port" &
FTP_PID=$!
on_exit "stop_process $FTP_PID"
on_exit "kill -CONT $FTP_PID 2>/dev/null"
wait_until 20 test -s "$SHOTS/ftp.port" || fail "the FTP server did not start"
export QUILLABAND_UPDATE_URL="ftp://quillabd:q3update@127.0.0.1:$(head -n 1 "$SHOTS/ftp.port")/serverversion.txt"

band_start
OLD_BAND=$BAND_PID
notice_shown() {
    NOTICE=$(xdotool search --all --onlyvisible --pid "$BAND_PID" --name "^$NOTICE_NAME\$" \
        2>/dev/null | head -n 1)
    [[ -n $NOTICE ]]
}
wait_until 15 notice_shown || fail "no notice \"$NOTICE_NAME\""
# What happens to the server between the check and the download.
case $CASE in
vanished) rm "$FTP_ROOT/$PACKAGE" ;;
silent) kill -STOP "$FTP_PID" ;;
esac

eval "$(xdotool getwindowgeometry --shell "$NOTICE")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
$A11Y showing "$QUESTION" || fail "no question \"$QUESTION\""
$A11Y press "$YES" || fail "no button $YES"
wait_until 10 eval "! kill -0 $OLD_BAND 2>/dev/null" || fail "the band did not end for the update"

updater_window() { xdotool search --onlyvisible --name "^$UPDATER_TITLE\$" >/dev/null 2>&1; }
wait_until 10 updater_window || fail "no updater window \"$UPDATER_TITLE\""
UPDATER=(env QB_A11Y_APPLICATION=quillaband-update $A11Y)
if [[ $CASE == installed ]]; then
    wait_until 20 test -s "$HOME/installs" || fail "the package tool was not called"
    "${UPDATER[@]}" showing "Installing" || fail "the updater does not show its steps"
    shot "$SHOTS/updater-installing.png"
    touch "$HOME/go"
    mapfile -t call <"$HOME/installs"
    [[ ${call[0]} =~ ^apt-get\ install\ -y\ /.*/$PACKAGE$ ]] ||
        fail "the package tool got: ${call[0]}"
    [[ ${call[1]} == "$EXPECTED" ]] || fail "the package tool got another file"
    wait_until 10 eval "! updater_window" || fail "the updater stayed after the installation"
else
    "${UPDATER[@]}" showing "$REASON" || fail "the updater does not show \"$REASON\""
    shot "$SHOTS/updater-$CASE.png"
    [[ ! -e $HOME/installs ]] || fail "the package tool ran: $(cat "$HOME/installs")"
fi

# The band comes back, whatever came of it, and names the outcome in its bubble.
band_back() { BAND_PID=$(pgrep -u "$(id -u)" -x -f "$BIN_DIR/quillaband") && [[ -n $BAND_PID ]]; }
wait_until 20 band_back || fail "the band did not come back"
on_exit "stop_process $BAND_PID"
wait_until 20 find_band_window || fail "no band window after the update"
$A11Y showing "$REASON" || fail "no bubble \"$REASON\" in the band"
# Above the band, which raises itself when it is activated after the bubble came.
bubble_above_band() {
    BUBBLE=$(band_windows | grep -vx "$BAND_WINDOW" | head -n 1)
    [[ -n $BUBBLE ]] && stacked_above "$BAND_WINDOW" "$BUBBLE"
}
wait_until 3 bubble_above_band ||
    fail "the bubble $(printf 0x%x "${BUBBLE:-0}") is under the band $(printf 0x%x "$BAND_WINDOW"): $(xprop -root _NET_CLIENT_LIST_STACKING)"
shot "$SHOTS/band-after-$CASE.png"
[[ ! -e $HOME/.local/state/quillaband/updresult.txt ]] || fail "the result stayed for the next start"
[[ -z $(find "$TMPDIR" -name "$PACKAGE") ]] ||
    fail "a downloaded package was left behind"
if [[ $CASE != installed ]]; then
    "${UPDATER[@]}" press "$CLOSE" || fail "no $CLOSE in the updater"
    wait_until 10 eval "! updater_window" || fail "Close did not end the updater"
fi
band_stop
echo "PASS: update $CASE"
