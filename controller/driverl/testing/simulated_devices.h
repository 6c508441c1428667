// The devices on the bus for the end-to-end tests, played behind the port functions of the test
// libraries (DriverL.dll and inpout32.dll) instead of touching a port:
//
//   ZORVIK_TEST_DEVICES        the devices on the bus, "number:type/subtype:state" separated by
//                              commas, e.g. "3:10/1:0,7:10/1:1"; unset or empty: an idle bus
//   ZORVIK_TEST_DEVICE_STATES  a file rewritten with the devices' switch states whenever one
//                              changes (and once at the first port access): one line
//                              "number state" per device, in the order configured
#pragma once

// A port read and write as the classic port functions make them.
short SimulatedInp(short port);
void SimulatedOut(short port, short data);
