local cases = require "cases"
local equal, fails = cases.equal, cases.fails

cases.add("lpeg matches, and its errors are ordinary ones", function()
    local lpeg = require "lpeg"
    local number = lpeg.R "09" ^ 1 / tonumber
    equal(lpeg.Ct(number * ("," * number) ^ 0):match("1,22,333")[3], 333)
    fails("broken", lpeg.match, number / function() error("broken") end, "1")
end)

cases.add("rapidjson keeps kinds and 64-bit integers", function()
    local json = require "rapidjson"
    local text = '{"a":[1,2.5,null,"战\\n"],"big":9223372036854775807,"list":[],"map":{},"yes":true}'
    local value = json.decode(text)
    equal(value.big, math.maxinteger)
    equal(value.a[3], json.null)
    equal(json.encode(value), text)
    equal(json.encode {[1] = "a", [3] = "c"}, '{"1":"a","3":"c"}')
    equal(select(2, json.decode('{\n"a":')), "line 2: Invalid value.")

    local loop = {}
    loop[1] = loop
    fails("holds itself", json.encode, loop)
    fails("cannot hold a function", json.encode, {print})
    fails("cannot hold the number", json.encode, 1 / 0)
end)

cases.add("ffi calls C with scalars, strings and arrays", function()
    local ffi = require "ffi"
    ffi.cdef [[
        size_t strlen(const char *s);  /* a comment */
        char* strchr(const char*, int);
        long long strtoll(const char *s, char **end, int base);
        void *memcpy(void *to, const void *from, size_t count);
        double frexp(double x, int *exponent);
        float fabsf(float);
        int nowhere_defined(void);
    ]]
    equal(ffi.C.strlen("four"), 4)
    equal(ffi.string(ffi.C.strchr("a=b", 61)), "=b")
    equal(ffi.C.strchr("a", 61), nil)
    local rest = ffi.new("char*[1]")
    equal(ffi.C.strtoll("-9000000000x", rest, 10), -9000000000)
    equal(ffi.string(rest[0]), "x")

    local maths, exponent = ffi.load("libm.so.6"), ffi.new("int[1]")
    equal(maths.frexp(8, exponent), 0.5)
    equal(exponent[0], 4)
    equal(maths.fabsf(-1.5), 1.5)

    local bytes = ffi.new("int8_t[?]", 4, 65)
    ffi.C.memcpy(bytes, ffi.new("uint16_t[2]", {0xFF42}), 2)
    equal(bytes[1], -1)
    equal(ffi.string(bytes, 4), "B\255AA")
    equal(ffi.sizeof(bytes) + ffi.sizeof("unsigned long long[3]"), 28)

    fails("outside an array of 4", function() return bytes[4] end)
    fails("cannot have -1 elements", ffi.new, "char[?]", -1)
    fails("more than the 4", ffi.string, bytes, 5)
    fails("does not suit", maths.frexp, 1, bytes)
    fails("takes 1 arguments", ffi.C.strlen)
    fails("has no nowhere_defined", function() return ffi.C.nowhere_defined end)
    fails("not been declared", function() return ffi.C.puts end)
    fails("at 'struct'", ffi.cdef, "struct point { int x; };")
    fails("at '...'", ffi.cdef, "int printf(const char*, ...);")
end)

cases.run()
