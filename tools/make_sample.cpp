// make_sample DIR: writes the demonstration aircraft (P51DF.3DZ with its
// connected files P51DA.3DZ and P51DB.3DZ, and the texture P51D.PCX) into DIR.

#include <cstdio>

#include "tools/sample_aircraft.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample DIR\n");
    return 2;
  }
  if (!wv::WriteSampleAircraft(argv[1])) {
    std::fprintf(stderr, "make_sample: could not write the sample into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
