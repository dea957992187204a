// For tests of bank slips: a component ready to use, and a bank's own view of what it produces.
// The readers and calculations here share no code with src/boleto.
#pragma once

#include "boleto/boleto.h"
#include "support/fixtures.h"

#include <span>

namespace velvora::test {

/// Texts by their first position, counted from 1 as in a bank's manual.
using Posicoes = std::vector<std::pair<int, QByteArray>>;

/// A record with these fields and blanks elsewhere.
QByteArray RegistroCnab(int tamanho, const Posicoes& campos);
/// The records with CR LF after each.
QByteArray ArquivoCnab(const QByteArrayList& registros);
/// The records of a file. One of another length, or without its CR LF, fails the test. A bank whose header is
/// shorter than its records gives that header's width.
QByteArrayList LerCnab(const QString& caminho, int tamanho, int larguraDoCabecalho = 0);
/// Fails the test for each field that the record does not hold.
void ConferirPosicoes(const QByteArray& registro, const Posicoes& campos);

/// What a cashier's terminal makes of a bar code. A wrong general digit fails the test.
struct BoletoLido {
    explicit BoletoLido(const QString& codigoBarras);

    QString banco;
    int fator = 0;
    qint64 centavos = 0;
    QString campoLivre;
    QString linhaDigitavel;
};

/// Sets a bank's layout on the component.
using EscolhaDoBanco = void (*)(boleto::TVEVaBanco& banco);
void BancoDoBrasil(boleto::TVEVaBanco& banco);

/// A company's account with a seven-digit agreement, as the fixture below has it.
void PrepararCedente(boleto::TVEVaCedente& cedente);

/// A company's account with a seven-digit agreement, on 15 March 2024; at Banco do Brasil unless the
/// fixture of a bank's tests chooses its own.
class TesteDeCobranca : public testing::Test {
protected:
    explicit TesteDeCobranca(EscolhaDoBanco escolher = BancoDoBrasil);

    /// R$ 1.234,56 due on 10 April 2024, with a payer.
    boleto::TVEVaTitulo& NovoTitulo(const QString& nossoNumero, const QString& carteira = "17");

    PastaTemporaria pasta;
    RelogioFixo relogio;
    boleto::TVEVaBoleto cobranca{relogio};
};

/// The text that a bank's tables give a reason under an occurrence kind.
struct MotivoEsperado {
    boleto::TVEVaTipoOcorrencia tipo;
    int motivo;
    QString descricao;
};

/// Checks the text of each reason, naming the kind and the code of one that differs.
void ConferirMotivos(const boleto::TVEVaBanco& banco, std::span<const MotivoEsperado> casos);

/// What a bank's tables make of an occurrence code in a layout: its kind, and the code and the text of that kind.
struct OcorrenciaEsperada {
    boleto::TVEVaLayoutRemessa layout;
    int codigo;
    boleto::TVEVaTipoOcorrencia tipo;
    const char *devolvido, *descricao;
};

/// Checks each code on the component's bank in the case's layout, naming the code of one that differs. The last
/// case's layout stays set.
void ConferirOcorrencias(boleto::TVEVaBoleto& cobranca, std::span<const OcorrenciaEsperada> casos);

/// A return file that the component refuses, with a part of the message it refuses it with.
struct RetornoRecusado {
    QByteArray arquivo;
    const char* mensagem;
};

/// Reads each file, which must be refused with its message and leave no slip behind.
void ConferirRetornosRecusados(boleto::TVEVaBoleto& cobranca, std::span<const RetornoRecusado> casos);

} // namespace velvora::test
