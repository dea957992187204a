#include "support/swedastx/impressora_swedastx.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B;
constexpr int primeiraSequencia = 43, maiorSequencia = 254;
constexpr int comandoNaoReconhecido = 29, erroDeSintaxe = 23, processando = 98;

quint8 Soma(QByteArrayView bytes)
{
    quint8 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return soma;
}

/// The text with `valor` written from the 1-based position on, blanks filling what comes before.
QByteArray Em(QByteArray texto, qsizetype posicao, const QByteArray& valor)
{
    texto = texto.leftJustified(posicao - 1 + valor.size());
    texto.replace(posicao - 1, valor.size(), valor);
    return texto;
}

QByteArray Digitos(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

} // namespace

ImpressoraSwedaSTX::ImpressoraSwedaSTX() : ModeloDeImpressora('|', {})
{
    QByteArray identidade = Em({}, 22, "ST120");
    identidade = Em(identidade, 51, "SW031300000000012345");
    identidade = Em(identidade, 73, "01.00.05");
    registros["I1"] = Em(identidade, 82, "E");
    registros["H2"] = Em(Em("0001 0007", 10, "SN"), 13, "S");
    registros["U2"] = "3";
    registros["R2"] = Em(Em(Em({}, 36, "A"), 37, "12"), 45, "0576");
    registros["A1"] = Digitos(2'150'012'345, 18) + QByteArray(14, ' ') + Digitos(123'456, 14);
    registros["A2"] = "14/03/2024 23:59:00  15/03/2024";
    registros["A4"] = "0002"
                      "0040"
                      "000010"
                      "000011"
                      "000050"
                      "000012"
                      "000123"
                      "0013"
                      "0014"
                      "0015"
                      "0016";
    registros["B1"] = Digitos(900, 14);
    registros["B2"] = "12";
    registros["B4"] = QByteArray("Dinheiro").leftJustified(21) + QByteArray("Cartao").leftJustified(21);
    registros["B8"] = Digitos(100000, 13) + Digitos(2550, 13);
    registros["C1"] = Digitos(1, 13) + Digitos(2, 13) + Digitos(3, 13);
    registros["C2"] = Digitos(3000, 13) + Digitos(0, 13);
    registros["C4"] = "-" + QByteArray("Sangria").leftJustified(19) + "+" + QByteArray("Suprimento").leftJustified(19);
    registros["C8"] = "00040000";
    registros["D1"] = Digitos(50, 13) + Digitos(225, 13) + Digitos(150, 13) + Digitos(1000, 13) + Digitos(0, 13) +
                      Digitos(0, 13) + Digitos(3000, 13) + Digitos(0, 13) + Digitos(0, 13) + Digitos(2000, 13);
    registros["D2"] = Digitos(12345, 13) + Digitos(0, 13);
    registros["D4"] = "18000700";
    registros["E1"] = Digitos(10, 13) + Digitos(20, 13) + Digitos(30, 13);
    registros["E2"] = Digitos(500, 13);
    registros["E4"] = "0500";
    registros["F1"] = QByteArray("TEF").leftJustified(26);
    registros["F2"] = "0009";
    registros["G64"] = Em(Em(Em({}, 3, "11.222.333/0001-81"), 24, "110.042.490.114"), 42, "12345");
    registros["H8"] = "111000";
    registros["I8"] = "15/03/2024 10:30:15";
    registros["I32"] = Em("01", 3, "MFD0123456789");
    registros["J1"] = "GRAVACAO 01/02/2020 08:00:00";
    registros["L1"] = Em(Em({}, 26, Digitos(2100, 13)), 52, Digitos(1000, 13));
    registros["L2"] = "0003";
    registros["L8"] = "  00";
}

QByteArray ImpressoraSwedaSTX::Bloco(quint8 sequencia, const QByteArray& tarefa, char tipo, int codigo,
                                     const QByteArray& dados)
{
    QByteArray bloco = STX + QByteArray(1, char(sequencia)) + tarefa.left(2) + tipo;
    bloco += tipo == '>' ? dados : Digitos(codigo, 4) + dados;
    bloco += ETX;
    return bloco + char(Soma(bloco));
}

QByteArray ImpressoraSwedaSTX::Comprimido(const QByteArray& dados)
{
    QByteArray saida;
    for (qsizetype i = 0; i < dados.size();) {
        qsizetype fim = i + 1;
        while (fim < dados.size() && dados[fim] == dados[i] && fim - i < 200)
            ++fim;
        const qsizetype repetidos = fim - i;
        if (repetidos >= 5)
            saida += dados[i] + QByteArray(1, ESC) + char(repetidos - 1 + 31);
        else
            saida += dados.mid(i, repetidos);
        i = fim;
    }
    return saida;
}

QByteArray ImpressoraSwedaSTX::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        if (entrada_.isEmpty() && (byte == ACK || byte == NAK)) {
            if (byte == NAK) {
                ++NAKsRecebidos;
                saida += ultimoBloco_;
            } else if (!pendentes_.isEmpty()) {
                ultimoBloco_ = pendentes_.takeFirst();
                saida += ultimoBloco_;
            }
            continue;
        }
        if (entrada_.isEmpty() && byte != STX) {
            ADD_FAILURE() << "byte fora de um quadro: " << int(quint8(byte));
            continue;
        }
        entrada_ += byte;
        if (entrada_.size() >= 4 && entrada_[entrada_.size() - 2] == ETX) {
            saida += Atender(std::exchange(entrada_, {}));
        }
    }
    return saida;
}

QByteArray ImpressoraSwedaSTX::Atender(const QByteArray& quadro)
{
    const quint8 sequencia = quint8(quadro[1]);
    const QByteArray comando = quadro.mid(2, quadro.size() - 4);
    if (Soma(quadro.chopped(1)) != quint8(quadro.back())) {
        ADD_FAILURE() << "check byte errado: " << quadro.toHex(' ').toStdString();
        return QByteArray(1, NAK);
    }
    if (sequencia < primeiraSequencia || sequencia > maiorSequencia)
        ADD_FAILURE() << "sequência fora da faixa: " << int(sequencia);

    const FalhaDaLinha falha = ProximaFalha();
    switch (falha) {
    case FalhaDaLinha::NAK: return QByteArray(1, NAK);
    case FalhaDaLinha::Ruido: return "\x55";
    case FalhaDaLinha::Surda: return {};
    default: break;
    }
    const int anterior = std::exchange(sequenciaRecebida, sequencia);
    ++quadros;
    const Resultado resultado = Executar(comando);
    const QByteArray tarefa = comando.left(2);

    QByteArrayList blocos;
    if (falha == FalhaDaLinha::RespostaAtrasada)
        blocos << Bloco(quint8(anterior ? anterior : sequencia - 1), tarefa, '+', 0, {});
    if (falha == FalhaDaLinha::Trabalhando)
        blocos << Bloco(sequencia, tarefa, '!', processando, {});
    for (const int alteracao : resultado.alteracoesDeEstado)
        blocos << Bloco(sequencia, tarefa, '!', alteracao, {});
    for (qsizetype i = 0; i < resultado.blocosDeDados.size(); ++i)
        blocos << Bloco(sequencia, tarefa, '>', 0, QByteArray::number(i % 10) + Comprimido(resultado.blocosDeDados[i]));
    blocos << Bloco(sequencia, tarefa, resultado.codigo == 0 ? '+' : '-', resultado.codigo,
                    Comprimido(resultado.dados));
    if (falha == FalhaDaLinha::Muda || falha == FalhaDaLinha::SoACK)
        return QByteArray(1, ACK);
    ultimoBloco_ = blocos.takeFirst();
    pendentes_ = blocos;
    QByteArray primeiro = ultimoBloco_;
    if (falha == FalhaDaLinha::ChecksumErrado)
        primeiro.back() = char(primeiro.back() + 1); // the NAK that it earns gets the good copy
    return (falha == FalhaDaLinha::SemACK ? QByteArray() : QByteArray(1, ACK)) + primeiro;
}

QByteArray ImpressoraSwedaSTX::Status() const
{
    return estado + QByteArray(1, documento) + char(sinais) + char(cupom) + "000";
}

ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Executar(const QByteArray& comando)
{
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    if (const Resultado daTabela = DaTabela(comando);
        !daTabela.dados.isEmpty() || daTabela.codigo != 0 || !daTabela.blocosDeDados.isEmpty())
        return daTabela;
    if (comando == "34")
        return {Status()};
    if (comando.startsWith("34|")) {
        const auto registro = registros.find(comando.mid(3));
        if (registro == registros.end())
            return Recusa(erroDeSintaxe);
        return {registro->second};
    }
    return Recusa(comandoNaoReconhecido);
}

} // namespace velvora::test
