#pragma once

class CSerialPortTable;
class CSystemConfigFile;

// Frees every relay, opto and serial port that the records of config hold, for a caller that
// is about to drop all of them: the points and ports must not stay taken by records that no
// longer exist. Relays and optos go back in the context's relay table (relayclaim::FreeAll);
// a port is freed only while the record's device still owns it.
void ReleaseConfigurationClaims(CSystemConfigFile& config, CSerialPortTable& ports);
