# A crack over a steeply falling tone.
source ./_synth.sh
synth "$1" 0.4 '0.7*NOISE*exp(-28*t) + 0.8*sin(TAU*(70*t - 30*exp(-30*t)))*exp(-13*t)' lowpass=5500
