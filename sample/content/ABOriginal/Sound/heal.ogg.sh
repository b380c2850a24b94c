# A shimmer that rises: soft bells over a warm hum.
source ./_synth.sh
synth "$1" 1.0 '(0.25*sin(TAU*(660*t + 220*t*t)) + 0.18*sin(TAU*(990*t + 330*t*t))
    + 0.12*sin(TAU*(1320*t + 440*t*t))) * min(1, 6*t) * exp(-2.2*t)
    + 0.2*sin(TAU*165*t)*min(1, 4*t)*exp(-3*t)'
