# What ./play, ./check and .ci/run share. Source it from the top of the checkout.
# shellcheck shell=bash

# packages play|check: prints the Debian packages that the command needs.
packages() {
  local last='$'
  [[ $1 == check ]] || last='/^\[check\]/'
  sed -n "1,${last}p" tools/packages.txt | grep -v '^[#[]' | xargs -n 1
}

# install_packages play|check: installs those that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see tools/packages.txt for what the build needs." >&2
    return
  fi

  local wanted missing sudo=()
  mapfile -t wanted < <(packages "$1")
  mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
    dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p'))
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages, and no sudo to install them. As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing${sudo[*]:+, through sudo}: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
  cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build FOLDER [TARGET]: with no more compilers at once than there are cores, or gigabytes of memory.
build() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  cmake --build "$1" --target "${2:-all}" \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# run_tests FOLDER [CTEST OPTION]...
run_tests() {
  ctest --test-dir "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error "${@:2}"
}
