// The line settings of a port, and the one-line text in which its owners store them: "BAUD=4800 PARITY=E".
#pragma once

#include <QString>

namespace velvora::ecf {

enum TVEVaSerialParity { pNone, pOdd, pEven, pMark, pSpace };
enum TVEVaSerialStop { s1, s1eMeio, s2 };
enum TVEVaHandShake { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };

struct ParametrosDaPorta {
    int Baud = 9600;
    int Data = 8;
    TVEVaSerialParity Parity = pNone;
    TVEVaSerialStop Stop = s1;
    TVEVaHandShake HandShake = hsNenhum;

    int MaxBandwidth = 0;      ///< bytes a second; 0 is unlimited
    int SendBytesCount = 0;    ///< a send is cut into chunks of this size; 0 is one chunk
    int SendBytesInterval = 0; ///< milliseconds to pause after each chunk

    bool operator==(const ParametrosDaPorta&) const = default;

    /// Raises ErroDePorta for a baud rate or a number of data bits that no port has.
    void Validar() const;
    /// The default line with this object's pacing.
    ParametrosDaPorta ComLinhaPadrao() const;
    /// The line that `texto` describes. Pacing that it does not mention stays as in this object.
    ParametrosDaPorta Interpretar(const QString& texto) const;
    /// With `OnlyException`, just what differs from the defaults.
    QString Texto(bool OnlyException) const;
};

} // namespace velvora::ecf
