// What every test uses, precompiled once for each test program.
#include <gmock/gmock.h>
