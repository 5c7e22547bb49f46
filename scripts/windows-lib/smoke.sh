# The smoke test of the Windows build, run by scripts/windows inside xvfb-run:
# the game under Wine shows its window, a New Game chosen from the menu with the keyboard
# reaches a dealt table, and the installer installs, starts nothing, and uninstalls what
# it installed while the settings stay. Screenshots go to OUTDIR.
#
#   bash smoke.sh GAME.EXE SETUP.EXE OUTDIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

exe="$1"
setup="$2"
out="$3"
bsz_wine_start
rm -f "$out/smoke-failed.png"

fail() {
    echo "Smoke test FAILED: $*" >&2
    import -window root "$out/smoke-failed.png" 2>/dev/null || true
    echo "The screen at the failure: $out/smoke-failed.png" >&2
    exit 1
}

# Waits up to $1 seconds for a visible X window named exactly $2 and prints its id.
wait_for_window() {
    local seconds="$1" name="$2" id
    for _ in $(seq $((seconds * 4))); do
        id="$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}

# How many pixels of a screenshot are a card's red: the backs of the opponents' hands and
# the red cards of a dealt table (neither the green table nor a grey dialog has any).
red_pixels() {
    convert "$1" -fx "r > 0.55 && g < 0.35 && b < 0.35 ? 1 : 0" -format "%[fx:mean*w*h]" info: \
        | xargs printf "%.0f\n"
}

"$BSZ_WINE" "$exe" >"$out/smoke-game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; bsz_wine_stop' EXIT

window="$(wait_for_window 60 'Brimstone ZAP!')" || fail "no window 'Brimstone ZAP!' within 60 s"
echo "The game's window 'Brimstone ZAP!' is up"
sleep 2
import -window root "$out/smoke-window.png"

# New Game from the Game menu; the player's name into its box, then any further question
# takes its default with Enter.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --delay 200 alt+g n
name_box="$(wait_for_window 30 'New Game')" || fail "New Game asked no name within 30 s"
xdotool windowfocus "$name_box" 2>/dev/null || true
sleep 1
xdotool type --delay 50 Tester
xdotool key Return
dealt=false
for _ in $(seq 30); do
    sleep 1
    import -window root "$out/smoke-dealt.png"
    if [ "$(red_pixels "$out/smoke-dealt.png")" -gt 2000 ]; then
        dealt=true
        break
    fi
    xdotool key Return 2>/dev/null || true
done
$dealt || fail "New Game did not reach a dealt table within 30 s"
# The deal and any computers' turns before the player's are over when the table holds still.
for _ in $(seq 30); do
    sleep 1
    import -window root "$out/smoke-next.png"
    if [ "$(compare -metric AE "$out/smoke-dealt.png" "$out/smoke-next.png" null: 2>&1)" = 0 ]; then
        break
    fi
    mv "$out/smoke-next.png" "$out/smoke-dealt.png"
done
rm -f "$out/smoke-next.png"
echo "New Game reached a dealt table"
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

# The installer, silent as an administrator would run it: the game, the uninstaller, the
# shortcut and the uninstall entry; the uninstaller takes them all away again and leaves
# the settings the game wrote.
drive_c="$WINEPREFIX/drive_c"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BrimstoneZAP'
settings_key='HKCU\Software\BSZ\BSZ'
"$BSZ_WINE" "$setup" /S >/dev/null 2>&1
installed="$(find "$drive_c/users" -path '*/AppData/Local/Programs/Brimstone ZAP/brimstone-zap.exe' | head -n 1)"
[ -n "$installed" ] || fail "the installer put no brimstone-zap.exe under AppData\Local\Programs"
install_dir="$(dirname "$installed")"
[ -f "$install_dir/uninstall.exe" ] || fail "the installer wrote no uninstaller"
shortcut="$(find "$drive_c/users" -path '*/Start Menu/Programs/Brimstone ZAP.lnk' | head -n 1)"
[ -n "$shortcut" ] || fail "the installer made no Start-menu shortcut"
"$BSZ_WINE" reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry in the registry"
echo "The installer put the game in $install_dir, with a Start-menu shortcut"
"$BSZ_WINE" reg query "$settings_key" >/dev/null 2>&1 || fail "the game wrote no settings"

"$BSZ_WINE" "$install_dir/uninstall.exe" /S >/dev/null 2>&1
# The uninstaller runs on from a copy of itself in the temporary folder.
for _ in $(seq 20); do
    [ -e "$install_dir" ] || break
    sleep 0.5
done
[ ! -e "$install_dir" ] || fail "the uninstaller left $install_dir: $(ls -A "$install_dir")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu shortcut"
! "$BSZ_WINE" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry stayed"
"$BSZ_WINE" reg query "$settings_key" >/dev/null 2>&1 || fail "the uninstaller removed the settings"
echo "The uninstaller removed what the installer put there; the settings stayed"
