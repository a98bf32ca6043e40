// Included before the Windows descriptors' code in a test build of the
// program (orvantide-faults.exe): the C runtime's calls on descriptors go
// through tests/windows/faults.cpp, which makes them fail as the system can.
#pragma once

#include <io.h>

int fault_read(int fd, void* buffer, unsigned size);
int fault_write(int fd, const void* data, unsigned size);
int fault_close(int fd);

#define _read fault_read
#define _write fault_write
#define _close fault_close
