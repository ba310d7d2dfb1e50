#pragma once

namespace gf {

// The process's resident memory in kilobytes (VmRSS of /proc/self/status),
// or 0 where the system does not say. For reports and soak tests: it varies
// from run to run, so nothing that decides play may read it.
long residentKilobytes();

}  // namespace gf
