# Four bars that loop, at 120 beats a minute, over A minor, F, C and G.
source ./_synth.sh
chord='st(0, floor(t/2));
    st(1, 110*pow(2, (eq(ld(0), 1)*-4 + eq(ld(0), 2)*3 + eq(ld(0), 3)*-2)/12));
    st(2, if(ld(0), 4, 3))'
# Eighth notes: root, third, fifth, octave, tenth, and back down.
melody='st(3, 4 - abs(4 - mod(floor(4*t), 8)));
    st(4, 4*ld(1)*pow(2, (eq(mod(ld(3), 3), 1)*ld(2) + eq(ld(3), 2)*7 + gte(ld(3), 3)*12)/12));
    st(5, mod(t, 0.25)); st(6, mod(t, 0.5)); st(7, mod(t, 2))'
pluck='0.16*sin(TAU*ld(4)*ld(5) + sin(TAU*2*ld(4)*ld(5))*exp(-14*ld(5)))*exp(-15*ld(5))*min(1, 400*ld(5))'
bass='0.24*sin(TAU*ld(1)*ld(6))*exp(-7*ld(6))*min(1, 200*ld(6))'
pad='0.06*(sin(TAU*2*ld(1)*t) + sin(TAU*2*ld(1)*pow(2, ld(2)/12)*t) + sin(TAU*2.997*ld(1)*t))*sin(PI*ld(7)/2)'
hat='0.03*NOISE*exp(-90*mod(t + 0.25, 0.5))'
synth "$1" 8 "$chord; $melody; $pluck + $bass + $pad + $hat"
