#include "can/CANMaster13.h"

void CANMaster13::InitListBuffer(const QByteArray &name)
{
    const qsizetype nul = name.indexOf('\0');
    pListFileName = QString::fromLatin1(nul < 0 ? name : name.left(nul));
    pListLength = 0;
    pListCheckSum = 0;
    pListBuffer.clear();
}
