#!/bin/sh
# Makes the sound theme "picker" of the picker's tests below DIR, a data
# location: five short tones in Ogg Vorbis, generated with sox.
#   make-sounds.sh DIR
set -eu
dir=$1/sounds/picker/stereo
rm -rf "$1/sounds"
mkdir -p "$dir/ringtone" "$dir/notification"
tone() {
    sox -q -n -r 48000 -c 2 -t vorbis "$1" synth "$2" sine "$3" vol 0.3 fade 0.05 "$2" 0.05
}
tone "$dir/ringtone/Low.oga" 6 330
tone "$dir/ringtone/Middle.ogg" 6 440
tone "$dir/ringtone/High.tone.oga" 6 660
tone "$dir/ringtone/Bell #2.oga" 6 550
tone "$dir/notification/Ping.oga" 1 880
