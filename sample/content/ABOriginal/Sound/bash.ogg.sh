# A slab of armour slammed into another: a deep clank and a dull ring.
source ./_synth.sh
synth "$1" 0.6 '0.9*sin(TAU*(52*t - 5*exp(-30*t)))*exp(-9*t) + 0.7*NOISE*exp(-45*t)
    + 0.3*(sin(TAU*310*t) + 0.7*sin(TAU*467*t) + 0.5*sin(TAU*733*t))*exp(-11*t)' lowpass=4200
