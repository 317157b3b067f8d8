#!/usr/bin/env bash
# How well the computer voice is understood: every built-in word is said by
# each voice (lexaroo_voice_say, as the program says it) and heard by a speech
# recogniser (Debian's pocketsphinx, US English model) that may answer any one
# built-in word. Prints voice, words, recognised, per cent; the default voice
# (the first) must reach 80 % over all words, or the script fails.
#
# Usage: bench/voice_intelligibility.sh [--sample N] [--voices "rms awb"]
#                                       [--build DIR] [--keep DIR]
#   --sample N  only N words, the same N each run (default: all words)
#   --build     the build holding bench/lexaroo_voice_say (default: build)
#   --keep DIR  keep the sounds, grammar, dictionary and misheard words there
# Needs: scripts/deps bench (pocketsphinx pocketsphinx-en-us).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sample=0
voices=
build=$root/build
keep=
while [ $# -gt 0 ]; do
  case "$1" in
    --sample) sample=$2; shift 2 ;;
    --voices) voices=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) sed -n '9,14p' "$0" >&2; exit 2 ;;
  esac
done

say=$build/bench/lexaroo_voice_say
model=/usr/share/pocketsphinx/model/en-us
if [ ! -x "$say" ]; then
  echo "error: $say is missing: build the benchmarks (-DLEXAROO_BENCH=ON)" >&2; exit 1
fi
if ! command -v pocketsphinx_batch >/dev/null || [ ! -d "$model/en-us" ]; then
  echo "error: the recogniser is missing: scripts/deps bench" >&2; exit 1
fi

if [ -n "$keep" ]; then
  work=$keep; mkdir -p "$work"
else
  work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fi
[ -n "$voices" ] || voices=$("$say" --voices | tr '\n' ' ')
default_voice=$("$say" --voices | head -1)

# The recogniser chooses among all built-in words, even when only a sample
# is said.
"$say" --words > "$work/all-words.txt"
if [ "$sample" -gt 0 ]; then
  shuf -n "$sample" --random-source=<(yes) "$work/all-words.txt" > "$work/words.txt"
else
  cp "$work/all-words.txt" "$work/words.txt"
fi

# One alternative per word ("can't" and "jack-o'-lantern" are plain tokens).
{
  echo '#JSGF V1.0;'
  echo 'grammar words;'
  printf 'public <word> = '
  paste -sd'|' "$work/all-words.txt" | sed 's/|/ | /g'
  echo ' ;'
} > "$work/words.gram"

# A dictionary of exactly the grammar's words: the model's own entries (with
# their alternative pronunciations) where it has the word; otherwise the
# pronunciation Flite itself gives the word, from its lexicon or else its
# letter-to-sound rules, as that is what the voice says.
awk 'NR == FNR { want[$1] = 1; next }
     { base = $1; sub(/\([0-9]+\)$/, "", base) }
     base in want { print; have[base] = 1 }
     END { for (w in want) if (!(w in have)) print w > "/dev/stderr" }' \
  "$work/all-words.txt" "$model/cmudict-en-us.dict" > "$work/words.dict" 2> "$work/missing.txt"
if [ -s "$work/missing.txt" ]; then
  "$say" --phones < "$work/missing.txt" >> "$work/words.dict"
fi

# Beside the count: misheard words that sound the same as the word said
# ("there" heard as "they're"), which no listener could tell apart either.
printf '%-8s %6s %11s %9s %11s\n' voice words recognised 'per cent' 'same sound'
status=0
for voice in $voices; do
  rm -rf "${work:?}/$voice"
  nice "$say" "$work/$voice" "$voice" < "$work/words.txt"
  n=$(wc -l < "$work/words.txt")
  seq -f "$voice/%04g" 1 "$n" > "$work/$voice.ctl"
  # libsndfile writes a 44-byte header for 16-bit mono PCM; the recogniser
  # skips exactly that many bytes.
  nice pocketsphinx_batch -hmm "$model/en-us" -dict "$work/words.dict" -jsgf "$work/words.gram" \
    -samprate 16000 -adcin yes -adchdr 44 -cepdir "$work" -cepext .wav \
    -ctl "$work/$voice.ctl" -hyp "$work/$voice.hyp" > "$work/$voice.log" 2>&1 ||
    { echo "error: the recogniser failed for $voice:" >&2; grep -E 'ERROR|FATAL' "$work/$voice.log" >&2; exit 1; }
  # Each line of the hypotheses: "word (voice/0001 score)", empty when nothing
  # was heard.
  read -r recognised misheard same < <(awk -v out="$work/$voice-misheard.txt" '
      FILENAME ~ /words\.dict$/ { w = $1; sub(/\([0-9]+\)$/, "", w); $1 = ""; sounds[w] = sounds[w] "|" $0 "|"; next }
      FILENAME ~ /words\.txt$/ { word[FNR] = $0; next }
      { id = $0; sub(/.*\(/, "", id); split(id, part, /[ \/)]+/); k = part[2] + 0
        heard = $0; sub(/ *\([^(]*\)$/, "", heard)
        if (heard == word[k]) { ok++; next }
        bad++; print word[k] " -> " heard > out
        n = split(sounds[word[k]], said, "|")
        for (i = 1; i <= n; i++) if (said[i] != "" && index(sounds[heard], "|" said[i] "|")) { alike++; break } }
      END { print ok + 0, bad + 0, alike + 0 }' "$work/words.dict" "$work/words.txt" "$work/$voice.hyp")
  total=$((recognised + misheard))
  if [ "$total" -ne "$n" ]; then
    echo "error: the recogniser answered $total of $n words for $voice (see $work/$voice.log)" >&2
    exit 1
  fi
  per_cent=$(awk -v r="$recognised" -v n="$n" 'BEGIN { printf "%.1f", 100 * r / n }')
  printf '%-8s %6d %11d %9s %11d\n' "$voice" "$n" "$recognised" "$per_cent" "$same"
  if [ "$voice" = "$default_voice" ] && [ "$sample" -eq 0 ] &&
     awk -v p="$per_cent" 'BEGIN { exit !(p < 80) }'; then
    echo "error: the default voice $voice is understood in $per_cent % of the words, under 80 %" >&2
    status=1
  fi
  [ -n "$keep" ] || rm -rf "${work:?}/$voice"
done
exit $status
