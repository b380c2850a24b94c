# A heavy foot and its hydraulics.
source ./_synth.sh
synth "$1" 0.3 '0.9*sin(TAU*(48*t - 2*exp(-40*t)))*exp(-18*t) + 0.35*NOISE*exp(-40*t)
    + 0.12*NOISE*exp(-pow((t-0.14)*22, 2))' lowpass=2400
