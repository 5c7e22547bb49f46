/*
 * Prints the index with its inclusive bounds, then aborts without unwinding, so no destructors
 * run.
 */
#include "checks/index_check.h"

#include <cstdio>
#include <cstdlib>

namespace bsz {

void IndexOutOfRange(const char* table, int index, int low, int high) {
    std::fprintf(stderr, "index %d outside %s(%d..%d)\n", index, table, low, high);
    std::abort();
}

}  // namespace bsz
