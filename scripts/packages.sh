# shellcheck shell=bash
# The Debian packages that each command needs, and how to get them. Sourced, not run.

# shellcheck disable=SC2034
{
    game_packages=(g++ cmake ninja-build libsdl1.2-dev libfreetype-dev xfonts-terminus-dos)
    test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool)
    lint_packages=(git clang-format-19 clang-tidy-19 shellcheck)
}

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Have your system's equivalents of these installed: $*" >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One unreachable source fails the update, though the others may have all that is needed.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}
