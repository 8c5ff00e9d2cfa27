// The allocation tests count every block operator new hands out, in one place for the runner.
#include "tests/support/AllocationCounter.h"
