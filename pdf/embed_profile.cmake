# cmake -DINPUT=profile.icc -DOUTPUT=file.cpp -P embed_profile.cmake: the profile's bytes as an
# array of the writer.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}; do not edit.\n#include \"pdf/srgb_profile_data.h\"\n\nnamespace pdf {\n\n"
  "const unsigned char kSrgbProfileData[] = {\n    ${bytes}\n};\nconst std::size_t kSrgbProfileSize = ${size};\n\n"
  "} // namespace pdf\n")
