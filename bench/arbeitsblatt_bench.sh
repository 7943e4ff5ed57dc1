#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Worksheet pictures of schaubild-export beside gnuplot's of the same curves:
# whole-process medians, side by side in one run, for the two-line example
# with derivatives and twenty curves sin(k*x)/k, each as PNG, SVG and PDF.
# Needs gnuplot-nox. Run:
#   bash bench/arbeitsblatt_bench.sh build/export/schaubild-export [RUNS]
# It fails when schaubild-export is slower in any picture or the twenty-curve
# SVG is larger than 300 KB.
set -euo pipefail

exporter=$(realpath "${1:?the path of schaubild-export}")
runs=${2:-11}
command -v gnuplot > /dev/null || { echo "gnuplot is missing (gnuplot-nox)" >&2; exit 2; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# The same picture in gnuplot: section, grid, axes through the origin, 1000
# samples for curves as smooth as ours, the size of ours (17.9 x 13.6 cm,
# 150 dpi for the PNG).
gnuplot_script() { # FORMAT FILE PLOT
  local terminal
  case $1 in
    png) terminal="pngcairo size 1059,806" ;;
    svg) terminal="svg size 677,514" ;;
    pdf) terminal="pdfcairo size 17.92cm,13.62cm" ;;
  esac
  cat <<GNUPLOT
set terminal $terminal
set output '$2'
set xrange [-8:8]
set yrange [-6:6]
set samples 1000
set grid
set xzeroaxis
set yzeroaxis
set key off
plot $3
GNUPLOT
}

two_lines=(--ableitung '1/3*x^3-3*x' 'x^2-3')
two_lines_gnuplot='x**2-3, x**3/3-3*x, 2*x, x**2-3'
twenty=()
twenty_gnuplot='for [k=1:20] sin(k*x)/k'
for k in $(seq 1 20); do twenty+=("sin($k*x)/$k"); done

# Wall time of one run in milliseconds.
milliseconds() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null 2>&1
  local end=$EPOCHREALTIME
  echo "$(( (${end/./} - ${start/./}) / 1000 ))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

failed=0
printf '%-22s %12s %12s %7s %10s %10s\n' picture "export ms" "gnuplot ms" ratio "export B" "gnuplot B"
for picture in two_lines twenty; do
  for format in png svg pdf; do
    if [[ $picture == two_lines ]]; then
      lines=("${two_lines[@]}"); plot=$two_lines_gnuplot
    else
      lines=("${twenty[@]}"); plot=$twenty_gnuplot
    fi
    gnuplot_script "$format" "gnuplot.$format" "$plot" > picture.gp
    ours=() theirs=()
    # Alternating, so that both see the same load on the machine.
    for ((i = 0; i < runs; i++)); do
      ours+=("$(milliseconds "$exporter" "${lines[@]}" -o "export.$format")")
      theirs+=("$(milliseconds gnuplot picture.gp)")
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')
    size_ours=$(stat -c %s "export.$format")
    printf '%-22s %12s %12s %7s %10s %10s\n' "$picture.$format" "$a" "$b" "$ratio" \
      "$size_ours" "$(stat -c %s "gnuplot.$format")"
    if ((a > b)); then
      echo "  slower than gnuplot" >&2
      failed=1
    fi
    if [[ $picture == twenty && $format == svg ]] && ((size_ours > 300 * 1024)); then
      echo "  the twenty-curve SVG is larger than 300 KB" >&2
      failed=1
    fi
  done
done
exit $failed
