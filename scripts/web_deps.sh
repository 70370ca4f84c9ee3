#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly, from Debian's own source packages: SDL2 and its
# picture, font and sound companions, zlib, libpng, FreeType, pixman and ICU (with a data file cut down to what line
# breaking needs). The sources come through a private apt configuration made from the system's own Debian entries
# (as deb-src, with lists and a cache of its own), so the system's apt setup is never touched; apt checks them by
# its signatures as usual.
#
# Everything is kept outside the clone, under ${XDG_CACHE_HOME:-~/.cache}/catdays/web-deps (CATDAYS_WEB_DEPS sets
# another folder), in a prefix named after the packages' versions and this script: a second build, or a second
# clone, finds it and builds nothing. The last line printed is the prefix.
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")" && pwd)
cache=${CATDAYS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/catdays/web-deps}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's emscripten finds its JS modules there when the node on the PATH is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
packages=(zlib libpng1.6 freetype pixman libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer icu)
# Raise when the way a library is built changes: the prefix is named after it too.
recipe=1

say() { echo "web-deps: $*" >&2; }

# --- The private apt configuration -----------------------------------------------------------------------------
apt_dir=$cache/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
rm -f "$apt_dir"/sources.list.d/*
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::List-Cleanup=0")

# apt takes a lock of its own lists folder; another apt run of ours may hold it for a while.
with_retry() {
  local i log
  log=$(mktemp)
  for i in 1 2 3 4 5 6 7 8 9 10; do
    if "$@" 2>"$log"; then rm -f "$log"; return 0; fi
    cat "$log" >&2
    grep -qi 'lock' "$log" || break
    say "apt is busy; trying again in $((i * 3)) s"
    sleep $((i * 3))
  done
  rm -f "$log"
  return 1
}

# The lists are fetched once; delete $apt_dir/lists to take newer sources.
if ! ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1; then
  say "fetching the lists of Debian's source packages"
  with_retry apt-get "${apt_opts[@]}" -q update >"$apt_dir/update.log"
fi

# The version apt would fetch of each package.
declare -A version
for p in "${packages[@]}"; do
  best=
  for v in $(apt-cache "${apt_opts[@]}" showsrc --only-source "$p" 2>/dev/null | sed -n 's/^Version: //p'); do
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
  done
  [ -n "$best" ] || { say "no source package $p in the system's Debian sources"; exit 1; }
  version[$p]=$best
done

emcc_version=$(emcc --version 2>/dev/null | head -n 1 | grep -o '[0-9][0-9.]*[0-9]' | head -n 1)
key=$( { echo "emcc $emcc_version recipe $recipe"; for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done;
         cat "$here/icu_data_items.txt"; } | sha256sum | cut -c1-12)
prefix=$cache/emcc-$emcc_version-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share"
src=$cache/src
mkdir -p "$src"
say "building into $prefix with $jobs jobs"

# Unpacks a source package (verified by apt and dpkg-source) and prints its folder.
fetch() {
  local p=$1 v=${version[$1]} d
  d=$(find "$src" -maxdepth 3 -name ".catdays-$p-$v" -printf '%h\n' 2>/dev/null | head -n 1)
  if [ -z "$d" ]; then
    rm -rf "${src:?}/$p"
    mkdir -p "$src/$p"
    say "fetching $p $v"
    if ! (cd "$src/$p" && with_retry apt-get "${apt_opts[@]}" -q source "$p=$v" >fetch.log); then
      # Some mirrors lack a package's Debian diff now and then. The upstream tarball, checked by apt against the
      # signed index and here against the signed .dsc, is then unpacked as it is (without Debian's packaging).
      local dsc tarball sum
      dsc=$(find "$src/$p" -maxdepth 1 -name '*.dsc' | head -n 1)
      tarball=$(find "$src/$p" -maxdepth 1 -name '*.orig.tar.*' | head -n 1)
      sum=$(sha256sum "$tarball" 2>/dev/null | cut -d' ' -f1)
      if [ -z "$dsc" ] || [ -z "$sum" ] || ! grep -q "^ $sum [0-9]* $(basename "$tarball")\$" "$dsc"; then
        say "$p: cannot fetch its source"
        exit 1
      fi
      say "$p: no Debian diff to be had; using the checked upstream tarball $(basename "$tarball")"
      tar -C "$src/$p" -xf "$tarball"
    fi
    d=$(find "$src/$p" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    touch "$d/.catdays-$p-$v"
  fi
  echo "$d"
}

# One package at a time (its output in logs beside its source), each marked done in the prefix so that an interrupted build goes on where it stopped.
built() { [ -f "$prefix/.done-$1" ]; }
done_with() { touch "$prefix/.done-$1"; }

cmake_opts=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)
cmake_build() {
  local name=$1 dir=$2
  shift 2
  rm -rf "$dir/catdays-build"
  emcmake cmake -S "$dir" -B "$dir/catdays-build" "${cmake_opts[@]}" "$@" >"$dir/catdays-configure.log" 2>&1 ||
    { tail -n 30 "$dir/catdays-configure.log" >&2; say "$name: configure failed"; exit 1; }
  cmake --build "$dir/catdays-build" -j "$jobs" >"$dir/catdays-build.log" 2>&1 &&
    cmake --install "$dir/catdays-build" >>"$dir/catdays-build.log" 2>&1 ||
    { tail -n 30 "$dir/catdays-build.log" >&2; say "$name: build failed"; exit 1; }
}
zlib_opts=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

if ! built zlib; then
  # Its own configure: the CMake build wants a Windows resource file the Debian tarball lacks.
  d=$(fetch zlib)
  (cd "$d" && make distclean >/dev/null 2>&1 || true
   emconfigure ./configure --static --prefix="$prefix" >catdays-configure.log 2>&1 &&
     emmake make -j "$jobs" libz.a >catdays-build.log 2>&1 && emmake make install >>catdays-build.log 2>&1) ||
    { say "zlib: build failed (see $d/catdays-*.log)"; exit 1; }
  done_with zlib
fi

if ! built libpng; then
  d=$(fetch libpng1.6)
  cmake_build libpng "$d" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${zlib_opts[@]}"
  done_with libpng
fi

if ! built freetype; then
  # Against the zlib above: its own copy would clash with it at the game's link.
  d=$(fetch freetype)
  cmake_build freetype "$d" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON "${zlib_opts[@]}"
  done_with freetype
fi

if ! built pixman; then
  # Its shipped configure (Meson is not needed); no SIMD, and no thread-local storage in WebAssembly without threads.
  d=$(fetch pixman)
  (cd "$d" && make distclean >/dev/null 2>&1 || true
   CFLAGS="-O2 -DPIXMAN_NO_TLS" emconfigure ./configure --host=wasm32-unknown-linux-gnu --prefix="$prefix" \
     --disable-shared --enable-static \
     --disable-openmp --disable-gtk --disable-libpng --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx \
     --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-loongson-mmi \
     --disable-a64-neon --disable-timers >catdays-configure.log 2>&1 &&
     emmake make -j "$jobs" -C pixman >catdays-build.log 2>&1 && emmake make -C pixman install >>catdays-build.log 2>&1 &&
     mkdir -p "$prefix/lib/pkgconfig" && cp pixman-1.pc "$prefix/lib/pkgconfig/") ||
    { say "pixman: build failed (see $d/catdays-*.log)"; exit 1; }
  done_with pixman
fi

if ! built sdl2; then
  d=$(fetch libsdl2)
  cmake_build SDL2 "$d" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  done_with sdl2
fi

sdl_opts=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
if ! built sdl2-image; then
  # PNG through libpng, SVG through its own nanosvg; nothing else.
  d=$(fetch libsdl2-image)
  cmake_build SDL2_image "$d" "${sdl_opts[@]}" "${zlib_opts[@]}" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  done_with sdl2-image
fi

if ! built sdl2-ttf; then
  d=$(fetch libsdl2-ttf)
  cmake_build SDL2_ttf "$d" "${sdl_opts[@]}" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
  done_with sdl2-ttf
fi

if ! built sdl2-mixer; then
  # Ogg through its own stb_vorbis; nothing else.
  d=$(fetch libsdl2-mixer)
  cmake_build SDL2_mixer "$d" "${sdl_opts[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
  done_with sdl2-mixer
fi

if ! built icu; then
  # A build for this machine first: cross-building takes its tools (icupkg among them) and settings.
  d=$(fetch icu)
  host=$d/catdays-host
  wasm=$d/catdays-wasm
  common=(--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
  if [ ! -f "$host/.built" ]; then
    rm -rf "$host"
    mkdir -p "$host"
    (cd "$host" && "$d/source/configure" "${common[@]}" >configure.log 2>&1 && make -j "$jobs" >build.log 2>&1) ||
      { say "icu: the build for this machine failed (see $host/*.log)"; exit 1; }
    touch "$host/.built"
  fi
  rm -rf "$wasm"
  mkdir -p "$wasm"
  (cd "$wasm" && emconfigure "$d/source/configure" --host=wasm32-unknown-linux-gnu --with-cross-build="$host" \
     --enable-static --disable-shared --disable-tools --with-data-packaging=archive "${common[@]}" \
     >configure.log 2>&1 && mkdir -p lib && emmake make -j "$jobs" -C common >build.log 2>&1 &&
     emmake make -j "$jobs" -C stubdata >>build.log 2>&1) ||
    { say "icu: the WebAssembly build failed (see $wasm/*.log)"; exit 1; }
  cp "$wasm"/lib/libicuuc.a "$prefix/lib/"
  cp "$wasm"/stubdata/libicudata.a "$prefix/lib/" 2>/dev/null || cp "$wasm"/lib/libicudata.a "$prefix/lib/"
  mkdir -p "$prefix/include/unicode"
  cp "$d"/source/common/unicode/*.h "$prefix/include/unicode/"
  # The data: only what breaking lines in our languages reads (no dictionaries: Chinese and English lines break
  # without them), out of the full file the source ships.
  full=$(find "$d/source/data/in" -name 'icudt*l.dat' | head -n 1)
  [ -n "$full" ] || { say "icu: the source has no data file"; exit 1; }
  name=$(basename "$full" .dat)
  mkdir -p "$prefix/share/icu" "$d/catdays-data"
  items=$d/catdays-data/items.txt
  grep -v '^#' "$here/icu_data_items.txt" | sed '/^$/d' >"$items"
  LD_LIBRARY_PATH="$host/lib" "$host/bin/icupkg" -d "$d/catdays-data" -x "$items" "$full" >&2
  LD_LIBRARY_PATH="$host/lib" "$host/bin/icupkg" --ignore-deps -s "$d/catdays-data" -a "$items" new \
    "$prefix/share/icu/$name.dat" >&2
  # The cut must break the game's texts exactly as the whole data does.
  g++ -O1 -I"$d/source/common" "$here/icu_breaks.cpp" -L"$host/lib" -licuuc -licudata -o "$d/catdays-data/breaks"
  tables=("$here"/../assets/text/text*.txt)
  LD_LIBRARY_PATH="$host/lib" ICU_DATA="$(dirname "$full")" "$d/catdays-data/breaks" "${tables[@]}" >"$d/catdays-data/full.txt"
  LD_LIBRARY_PATH="$host/lib" ICU_DATA="$prefix/share/icu" "$d/catdays-data/breaks" "${tables[@]}" >"$d/catdays-data/cut.txt"
  if ! cmp -s "$d/catdays-data/full.txt" "$d/catdays-data/cut.txt"; then
    diff "$d/catdays-data/full.txt" "$d/catdays-data/cut.txt" | head -n 20 >&2
    say "icu: the cut-down data breaks the texts otherwise than the whole data"
    exit 1
  fi
  done_with icu
fi

{ echo "emcc $emcc_version"; for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done; } >"$prefix/versions.txt"
touch "$prefix/.complete"
echo "$prefix"
