// How each family of scales writes a weight. Every function takes any bytes at all and gives a weight or a code
// of peso.h; none raises.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::ecf::resposta {

/// What a protocol is told about the frames, or has learnt from earlier ones.
struct Formato {
    int PosIni = 0; ///< from 1
    int PosFim = 0; ///< a number of characters, not a position
    int Decimais = 1000;
    QString Protocolo = "Não Definido";
};

/// The `PosFim` characters from `PosIni`, trimmed.
QByteArray CampoDoPeso(const QByteArray& resposta, const Formato& formato);

using Interpretador = double(const QByteArray& resposta, Formato& formato);

Interpretador Generica, AFTS, Digitron, Filizola, Libratek, Lider, LucasTec, Magellan, Magna, Muller, Rinnert, Saturno,
    Toledo, Toledo2090, Toledo2180, Urano, UranoPOP;

} // namespace velvora::ecf::resposta
