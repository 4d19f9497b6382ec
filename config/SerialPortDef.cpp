/*
 * Puts a port back to 38400 baud, 8 bits, "NONE" and 1 stop bit with no owner, and passes the same
 * eight members through an archive in a fixed order.
 */
#include "config/SerialPortDef.h"

#include "config/Archive.h"

void CSerialPortDef::SetDefaults()
{
    m_nRtsCts = 0;
    m_nXonXoff = 0;
    m_nStopBits = 1;
    m_strParity = "NONE";
    m_nCharLength = 8;
    m_nBaud = 38400;
    m_strOwner.clear();
    m_nInUse = 0;
}

void CSerialPortDef::Serialize(CArchive& ar)
{
    Exchange(ar, m_nRtsCts);
    Exchange(ar, m_nBaud);
    Exchange(ar, m_nCharLength);
    Exchange(ar, m_strOwner);
    Exchange(ar, m_strParity);
    Exchange(ar, m_nStopBits);
    Exchange(ar, m_nXonXoff);
    Exchange(ar, m_nInUse);
}
