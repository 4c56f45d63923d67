# shellcheck shell=bash disable=SC2154

same() {
  [[ $2 == "$3" ]] && return
  printf '%s: expected "%s", found "%s"\n' "$1" "$3" "$2"
  return 1
}

# In the order of their ordinals, which must start at 1.
exports_of() {
  x86_64-w64-mingw32-objdump -p "$1" >"$work/headers"
  grep -q 'file format pei-x86-64' "$work/headers" || echo "not 64-bit"
  ! grep -Eq '^Ordinal Base\s+([02-9]|1[0-9])' "$work/headers" || echo "ordinals not from 1"
  sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\s*\[ *\([0-9]*\)\] /\1 /p' "$work/headers" |
    sort -n | cut -d' ' -f2 | xargs
}

libraries_have_their_exports_and_need_no_runtime() {
  local -A exports=(
    [Common/ZolLangEN.dll]=""
    [Edit/ZolUnitsT32.dll]="BauRove Baustein"
    [Edit/ZolUnitsTMA.dll]="BauRove Baustein"
    [KONVERT/ZolMadConv.dll]="Maz2MadStart"
  )
  local control library product=$work/product
  for control in T32 T64 TMA M32 MSM; do exports[Hooks/ZolHook$control.dll]="m_version m_main"; done

  cmake --install build/windows --component product --prefix "$product" >/dev/null
  same "the product" "$(find "$product" -type f -printf '%P\n' | sort | xargs)" \
    "$(printf '%s\n' "${!exports[@]}" ZolPlatform.dll | sort | xargs)"
  same "its empty folders" "$(find "$product" -type d -empty -printf '%P\n')" TMP
  for library in "${!exports[@]}"; do
    same "$library" "$(exports_of "$product/$library")" "${exports[$library]}"
  done
  # String table, version and manifest.
  same "resource types" "$(x86_64-w64-mingw32-objdump -p "$product/Common/ZolLangEN.dll" |
    sed -n 's/^[0-9a-f]\{3\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | xargs)" "6 10 18"
  same "compiler runtime" "$(x86_64-w64-mingw32-objdump -p "$product"/{.,*}/*.dll |
    grep -i 'DLL Name: lib' || true)" ""
}
