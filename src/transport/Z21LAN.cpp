#include "transport/Z21LAN.h"

void Z21LAN::Init() {}
QByteArray Z21LAN::Freigabe() const { return {}; }
QByteArray Z21LAN::Nothalt() const { return {}; }
QByteArray Z21LAN::DeviceStatus() const { return {}; }
QByteArray Z21LAN::Logoff() const { return {}; }
QByteArray Z21LAN::XLokBefehl(qint64, qint64, qint64, qint64) const { return {}; }
QByteArray Z21LAN::XFunktionsBefehl(qint64, qint64, bool) const { return {}; }
QByteArray Z21LAN::XSetTurnoutQ1(qint64, qint64, bool) const { return {}; }
QByteArray Z21LAN::MagnetBefehlAn(qint64 address, qint64 output) const { return XSetTurnoutQ1(address, output, true); }
QByteArray Z21LAN::MagnetBefehlAus(qint64 address, qint64 output) const { return XSetTurnoutQ1(address, output, false); }
