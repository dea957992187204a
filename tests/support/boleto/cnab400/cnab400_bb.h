// Banco do Brasil's CNAB 400 remittance and return, read column by column from the bank's layout as a bank's
// receiving system would: it shares no code with src/boleto and trusts nothing that it has not checked.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <vector>

namespace velvora::test::cnab400 {

enum class Sentido { Remessa, Retorno };

/// A title's detail record (type "1" for agreements of up to six digits, "7" for seven). Money is in cents.
struct DetalheBb {
    int linha = 0;
    QByteArray registro;
    char tipo = ' ';
    QString convenio;
    QString agencia;
    QString conta;
    QString carteira;
    QString variacao;
    /// Eleven digits with `digito` beside them (type "1"), or seventeen without (type "7"); all zeros when the bank
    /// numbers the title.
    QString nossoNumero;
    QString digito;
    QString controleDoParticipante;
    QString numeroDocumento;
    QDate vencimento;
    qint64 valor = 0;
    QString tipoDoPagador;
    QString documentoDoPagador;
    QString nomeDoPagador;
    /// The command of a remittance or the occurrence of a return.
    int ocorrencia = 0;
    // A remittance's
    QDate emissao;
    QString especie;
    QString instrucoes;
    // A return's
    QDate dataDaOcorrencia;
    QDate dataDoCredito;
    qint64 valorRecebido = 0;
    qint64 tarifa = 0;
    qint64 juros = 0;
    qint64 desconto = 0;
    qint64 abatimento = 0;

    /// A liquidation occurrence (05 to 08, 15 or 46).
    bool Liquidacao() const;
};

struct ArquivoBb {
    Sentido sentido = Sentido::Remessa;
    QString agencia;
    QString conta;
    QString convenio;
    QString nomeDoCedente;
    QDate data;
    int numero = 0;
    std::vector<DetalheBb> detalhes;
    /// Each rule of the layout that the file breaks, as "linha N, posições a-b (campo): ...". Empty when sound.
    QStringList erros;
};

/// Reads a remittance (header "01REMESSA") or a return (header "02RETORNO") of the bank.
ArquivoBb LerArquivoBb(const QByteArray& bytes);

/// The bank's check digit of an eleven-digit nosso número: modulus 11 with weights 9 to 2 from the right, the
/// remainder itself, "X" for 10.
QChar DigitoDoNossoNumero(const QString& numero);

/// Whether fourteen digits hold a valid CNPJ, or their last eleven a valid CPF.
bool CnpjValido(const QString& digitos);
bool CpfValido(const QString& digitos);

} // namespace velvora::test::cnab400
