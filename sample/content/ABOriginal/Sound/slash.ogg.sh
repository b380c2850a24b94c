# Air that swells, and the ring of a blade.
source ./_synth.sh
synth "$1" 0.5 '0.9*NOISE*exp(-pow((t-0.1)*16, 2))
    + gt(t, 0.11)*0.25*(sin(TAU*2350*t) + 0.6*sin(TAU*3610*t))*exp(-13*(t-0.11))' \
    highpass=900,lowpass=8000
