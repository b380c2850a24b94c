# A rising hum that flutters ever faster.
source ./_synth.sh
synth "$1" 1.2 '(0.45*sin(TAU*(110*t + 260*t*t)) + 0.2*sin(TAU*(221*t + 520*t*t)))
    * (0.7 + 0.3*sin(TAU*(6*t + 9*t*t))) * min(1, 1.5*t) * min(1, 8*(1.2-t))'
