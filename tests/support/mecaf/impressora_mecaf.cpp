#include "support/mecaf/impressora_mecaf.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ESC = 0x1B;
constexpr int comandoInexistente = 2;

} // namespace

ImpressoraMecaf::ImpressoraMecaf()
    : ModeloDeImpressora('\0', {{"32", {"00000000000000"}}, {"30", {"18000500" + QByteArray(56, '0')}}})
{
}

QByteArray ImpressoraMecaf::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        entrada_ += byte;
        if (!QByteArray(1, STX).startsWith(entrada_.left(1)) ||
            (entrada_.size() >= 3 && !entrada_.startsWith(QByteArray(1, STX) + ESC + '$'))) {
            ADD_FAILURE() << "não é um quadro: " << entrada_.toHex(' ').toStdString();
            entrada_.clear();
        } else if (byte == ETX && entrada_.size() > 3) {
            saida += Atender(entrada_.mid(3, entrada_.size() - 4));
            entrada_.clear();
        }
    }
    return saida;
}

QByteArray ImpressoraMecaf::Atender(const QByteArray& comando)
{
    const FalhaDaLinha falha = ProximaFalha();
    const std::optional<Resultado> avulsa = Anotar(comando);
    Resultado resultado;
    if (avulsa)
        resultado = *avulsa;
    else if (const auto linha = tabela.find(comando); linha != tabela.end())
        resultado = linha->second;
    else if (comando.startsWith("34M") && registros.contains(comando.mid(3).toInt()))
        resultado = {registros.at(comando.mid(3).toInt())};
    else if (comando.startsWith("34M") && comando.mid(3).toInt() >= 50 && comando.mid(3).toInt() <= 81)
        resultado = {QByteArray(31, ' ')}; // an entry never programmed
    else if (comando.startsWith("34M"))
        resultado = Recusa(comandoInexistente);
    if (falha == FalhaDaLinha::Surda || falha == FalhaDaLinha::Muda)
        return {};
    const QByteArray texto = resultado.recusa != 0
                                 ? "-0000" + QByteArray::number(resultado.recusa).rightJustified(2, '0')
                                 : "+0000" + resultado.dados;
    return STX + texto + ETX;
}

} // namespace velvora::test
