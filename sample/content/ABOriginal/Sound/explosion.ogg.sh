# A blast and its rumble.
source ./_synth.sh
synth "$1" 1.6 '2.6*NOISE*exp(-3.5*t) + 0.9*sin(TAU*(32*t - 9*exp(-7*t)))*exp(-3.2*t)' lowpass=700
