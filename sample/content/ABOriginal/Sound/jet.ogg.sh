# Thrusters that roar and die down as a machine lands.
source ./_synth.sh
synth "$1" 1.4 '0.8*NOISE*min(1, 3*t)*exp(-1.6*t) + 0.3*sin(TAU*(70*t + 20*t*t))*min(1, 4*t)*exp(-2*t)' \
    lowpass=1600,highpass=60
