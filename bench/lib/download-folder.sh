# Shared by the benchmark scripts (sourced): a download folder as kelvo-cli sync reads it.

# write_dev_dat DIR SERIAL: dev.dat as a download writes it: the 30-byte identity (model 0,
# serial at byte 5), the branch code and a NUL.
write_dev_dat() {
    local dir="$1" serial="$2"
    {
        printf '\000\000\000\000\000%s' "$serial"
        head -c $((13 - ${#serial})) /dev/zero
        head -c 12 /dev/zero
        printf '13050001\000'
    } >"$dir/dev.dat"
}

# make_download_folder DEVSIM SERIAL RECORDS HOLTER_MINUTES OUT [USERS]: a model-0 monitor image
# made by kelvo-devsim (seed 1) with its dev.dat, without the simulator's own device.json.
make_download_folder() {
    local devsim="$1" serial="$2" records="$3" holter="$4" out="$5" users="${6:-2}"
    "$devsim" make --model 0 --serial "$serial" --users "$users" --records "$records" --holter-minutes "$holter" \
        --seed 1 --out "$out" >/dev/null || return 1
    rm -f "$out/device.json"
    write_dev_dat "$out" "$serial"
}
