/*
 * Appends fields to one line of bytes. The padded fields all end in Texto, which fixes their
 * width, while Literal adds its bytes as they are.
 */
#include "ecf/paf/rfd_linha.h"

#include "base/datas.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

namespace velvora::ecf {

LinhaRFD& LinhaRFD::Literal(QByteArrayView bytes)
{
    bytes_.append(bytes);
    return *this;
}

LinhaRFD& LinhaRFD::Texto(const QString& texto, int largura)
{
    // Encoding comes before padding and cutting, so the width counts bytes. Control characters
    // become spaces first, since a line break would split the record.
    return Literal(Codificar(ControlesParaEspacos(texto)).leftJustified(largura, ' ', true));
}

LinhaRFD& LinhaRFD::Digitos(const QString& digitos, int largura)
{
    return Texto(AjustarZeros(digitos, largura), largura);
}

LinhaRFD& LinhaRFD::Numero(Decimal valor, int largura, int casas)
{
    return Digitos(QString::number(std::max<qint64>(Escalar(valor, casas), 0)), largura);
}

LinhaRFD& LinhaRFD::Data(QDate data)
{
    return Texto(FormatarData(data, mascaraDataRFD), 8);
}

LinhaRFD& LinhaRFD::DataHora(const QDateTime& momento)
{
    return Texto(FormatarDataHora(momento, mascaraDataHoraRFD), 14);
}

} // namespace velvora::ecf
