# A quick rush of air that ends in a bright metal strike.
source ./_synth.sh
synth "$1" 0.45 '0.8*NOISE*exp(-pow((t-0.07)*22, 2))
    + gt(t, 0.08)*(0.35*sin(TAU*1480*t) + 0.22*sin(TAU*2960*t) + 0.15*sin(TAU*4170*t))*exp(-16*(t-0.08))
    + gt(t, 0.08)*0.5*NOISE*exp(-60*(t-0.08))' highpass=400,lowpass=9000
