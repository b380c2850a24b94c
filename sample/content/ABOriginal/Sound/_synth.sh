# synth OUTPUT SECONDS FORMULA [FILTERS]: a sound from a formula of the time t.
# In a formula, NOISE is white noise and TAU a full turn.
synth() {
    local formula=${3//NOISE/(2*random(9)-1)}
    formula=${formula//TAU/(2*PI)}
    ffmpeg -v error -y -f lavfi -i "aevalsrc='${formula//[[:space:]]/}':s=48000:d=$2" \
        -af "${4:-anull},alimiter=limit=0.9:level=0,afade=t=out:st=$(awk "BEGIN{print $2-0.01}"):d=0.01" \
        -ac 2 -c:a libvorbis -q:a 3 -bitexact "$1"
}
