// DriverL.dll: byte input and output on I/O ports, in the calling convention and with the
// undecorated export names of the classic port-I/O libraries, and the choice of the way to the
// device bus (the parallel port directly or through InpOut32, or a serial adapter's lines).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The byte read from `port` (0 to 255). Where the process may not touch ports it answers as
// an idle device bus: every status line high, so nothing ever seems to acknowledge.
short __stdcall Inp32(short port);
// Writes the low byte of `data` to `port`; does nothing where ports are out of reach.
void __stdcall Out32(short port, short data);

// The way to the bus in use, a value of zorvik::BusAccess (0: none).
int __stdcall GetBusAccess(void);
// Drives the bus through the modem lines of serial port `port` ("COM3"); null or empty: through
// the parallel port. Chooses the way again (an InpOut32 installed meanwhile is found) and
// returns it as GetBusAccess does.
int __stdcall SetSerialAdapter(const wchar_t* port);

#ifdef __cplusplus
}
#endif
