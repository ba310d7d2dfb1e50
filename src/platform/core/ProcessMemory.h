#pragma once

namespace gf {

// The process's resident memory in kilobytes (VmRSS of /proc/self/status),
// or 0 where the system does not say. For reports and soak tests: it varies
// from run to run, so nothing that decides play may read it.
long residentKilobytes();

// Start-up touches tens of megabytes of fresh heap (the GL driver's buffers,
// the data's tables, meshes, pictures), and where each first touch of a 4 KB
// page costs microseconds (a virtual machine's page faults), that costs more
// than the work done in it, and as much again to hand the pages back at exit.
// Called first thing in main: the heap's first stretch asks the system for
// transparent huge pages (2 MB a fault, where it offers them on request),
// every thread allocates from that one heap, large blocks come from it too
// instead of mappings of their own, and freed memory stays for reuse. Does
// nothing where the C library or the system has no such settings.
void backHeapWithLargePages();

}  // namespace gf
