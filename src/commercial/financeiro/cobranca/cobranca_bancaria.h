// The charges' dealings with one bank: printed slips, remittance files and return files. An account is marked printed
// or sent only once its slip or file exists, and a failure changes no account and no counter, but for the numbers
// that a print gives before it shows the slips.
#pragma once

#include "boleto/boleto.h"
#include "commercial/financeiro/cobranca/baixa_de_titulos.h"
#include "data/row.h"

namespace velvora {

struct Contexto;
class Contas;

// What a remittance of the listed charges would send now, and what it would leave out.
struct PrevisaoDaRemessa {
    std::vector<Row> enviadas;
    int jaEnviadas = 0;
    int pagas = 0;          // in whole or in part: the bank must not collect them
    int semNossoNumero = 0; // an order's instalment whose slip was never printed

    // Names the charges to send, for the question that precedes the file, and what stays out.
    QString Descricao() const;
    // What stays out and why, each in a paragraph of its own; empty when nothing does.
    QString DeFora() const;
};

class CobrancaBancaria {
public:
    // Loads the bank as it is registered now. Throws for a bank whose layout does not exist.
    CobrancaBancaria(Contexto& ctx, int idBanco);

    // 0 where the bank's numbers have no fixed width.
    int DigitosDoNossoNumero() const { return boleto_.Banco->TamanhoMaximoNossoNum; }

    // The rows are those of FiltroDeCobrancas. An account without a nosso número, such as an order's instalment,
    // first becomes a charge of this bank: it takes the bank's next number, which it keeps for every later print,
    // and is due in the next remittance. A paid one is refused, and nothing is numbered or printed.
    void Imprime(const std::vector<Row>& cobrancas, boleto::TVEVaBoletoFCClass& impressora);
    PrevisaoDaRemessa PreveRemessa(const std::vector<Row>& cobrancas);
    // Of the charges not yet sent. Answers the file's path, which the file has only once the accounts are marked.
    QString GeraRemessa(const std::vector<Row>& cobrancas);
    // Settles the accounts that the file reports as paid.
    BaixaDoRetorno ProcessaRetorno(const QString& arquivo, Contas& contas);

private:
    void CarregaCedente(const Row& banco);
    void CarregaTitulos(const std::vector<Row>& cobrancas);
    void CarregaTitulo(const Row& cobranca);
    // Answers the rows with the numbers that they now have.
    std::vector<Row> NumeraCobrancas(const std::vector<Row>& cobrancas);
    std::vector<Row> NaoEnviadas(const std::vector<Row>& cobrancas, bool travando);
    // Answers the file's final name; it is written under NomeProvisorio.
    QString GravaArquivoDeRemessa(int numero);
    QString NomeProvisorio(const QString& nome, int numero) const;
    // Names the files that a crash left of committed remittances, and removes those of remittances that never were.
    void ConcluiRemessasInterrompidas(int ultima);
    void GravaCobrancaImpressa(const Row& cobranca);
    void GravaCobrancaRemessa(const Row& cobranca);
    void GravaContadorRemessa(int numero);

    Contexto& ctx_;
    int idBanco_;
    QString nomeDoBanco_;
    boleto::TVEVaBoleto boleto_;
};

} // namespace velvora
