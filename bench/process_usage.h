// What the process has used so far, read from the operating system: processor time (user
// and system) and the peak of its resident memory.
#pragma once

namespace bsz::bench {

double ProcessorSeconds();
double PeakMemoryMegabytes();

}  // namespace bsz::bench
