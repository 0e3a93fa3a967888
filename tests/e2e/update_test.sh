#!/usr/bin/env bash
# The online version check and the about window on the real program, driven over the
# accessibility bus:
#   update_test.sh BIN_DIR en|de
# A local FTP server offers version 301. Within ten seconds of the start the notice "Update
# available" stands at the right edge of the screen, beside the band: English with the band
# docked at the top (notice below it), German docked at the bottom (notice above it). The
# menu's About shows name, platform line, version and link; Esc closes it.
set -uo pipefail
source "$(dirname "$0")/x_session.sh"
a11y_session "$@"
[[ $# -eq 2 && $2 =~ ^(en|de)$ ]] || fail "usage: update_test.sh BIN_DIR en|de"
LANGUAGE=$2

x_session_start "$1"
a11y_start
band_prepare
if [[ $LANGUAGE == en ]]; then
    band_setting Sprache 1
    band_setting dockPos 0
    NOTICE_NAME="Update available" ABOUT_TITLE="About ..." ABOUT_ENTRY="About ..."
    ABOUT_LINES=("Notes and News System for Linux" "Build 3.00" "Quillaband in the web")
else
    band_setting Sprache 2
    band_setting dockPos 1
    NOTICE_NAME="Update verfügbar" ABOUT_TITLE="Über ..." ABOUT_ENTRY="Über ..."
    ABOUT_LINES=("Notiz- und Nachrichtensystem für Linux" "Version 3.00" "Quillaband im Web")
fi

FTP_ROOT=$(mktemp -d "$SHOTS/ftp.XXXXXX")
printf '301\r\n' >"$FTP_ROOT/serverversion.txt"
/usr/bin/python3 "$(dirname "$0")/../support/ftp_server.py" --root "$FTP_ROOT" \
    --user quillabd --password q3update --log "$SHOTS/ftp.log" >"$SHOTS/ftp.port" &
on_exit "stop_process $!"
wait_until 20 test -s "$SHOTS/ftp.port" || fail "the FTP server did not start"
port=$(head -n 1 "$SHOTS/ftp.port")
export QUILLABAND_UPDATE_URL="ftp://quillabd:q3update@127.0.0.1:$port/serverversion.txt"

# The daily marker lies in the program's folder: a fresh day for this run.
rm -f "$BIN_DIR/hete.kvl"
on_exit "rm -f '$BIN_DIR/hete.kvl'"

started=$SECONDS
band_start
notice_shown() {
    NOTICE=$(xdotool search --all --onlyvisible --pid "$BAND_PID" --name "^$NOTICE_NAME\$" \
        2>/dev/null | head -n 1)
    [[ -n $NOTICE ]]
}
wait_until $((10 - (SECONDS - started))) notice_shown ||
    fail "no window \"$NOTICE_NAME\" within ten seconds of the start"
echo "notice after $((SECONDS - started)) s"
$A11Y showing "$NOTICE_NAME" || fail "the notice is not offered to screen readers"

eval "$(xdotool getwindowgeometry --shell "$NOTICE")"
((X + WIDTH == X_SCREEN_WIDTH)) || fail "notice at x $X, $WIDTH wide: not at the right edge"
if [[ $LANGUAGE == en ]]; then
    ((Y == BAND_Y + BAND_HEIGHT)) || fail "notice at y $Y: not below the band at $BAND_Y"
    shot "$SHOTS/update-signal-$LANGUAGE.png" "720x100+$((X_SCREEN_WIDTH - 720))+0"
else
    ((Y + HEIGHT == BAND_Y)) || fail "notice at y $Y: not above the band at $BAND_Y"
    shot "$SHOTS/update-signal-$LANGUAGE.png" \
        "720x100+$((X_SCREEN_WIDTH - 720))+$((X_SCREEN_HEIGHT - 100))"
fi
grep -q "^$(date +%Y-%m-%d)" "$BIN_DIR/hete.kvl" || fail "today is not in hete.kvl"
[[ ! -e $BIN_DIR/serverversion.txt ]] || fail "serverversion.txt left behind"

a11y_menu 600 $((BAND_Y + BAND_HEIGHT / 2)) "$ABOUT_ENTRY" || fail "no menu entry $ABOUT_ENTRY"
$A11Y window "$ABOUT_TITLE" || fail "no window $ABOUT_TITLE"
for line in "${ABOUT_LINES[@]}"; do
    $A11Y showing "$line" || fail "the about window does not show \"$line\""
done
shot "$SHOTS/about-$LANGUAGE.png"
xdotool key Escape
$A11Y gone "$ABOUT_TITLE" || fail "Esc did not close the about window"
notice_shown || fail "the notice went away with the about window"
band_stop
echo "PASS: update notice and about window ($LANGUAGE)"
