// DriverL.dll: byte input and output on I/O ports, in the calling convention and with the
// undecorated export names of the classic port-I/O libraries.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The byte read from `port` (0 to 255). Where the process may not touch ports it answers as
// an idle device bus: every status line high, so nothing ever seems to acknowledge.
short __stdcall Inp32(short port);
// Writes the low byte of `data` to `port`; does nothing where ports are out of reach.
void __stdcall Out32(short port, short data);

#ifdef __cplusplus
}
#endif
