// The charges' dealings with one bank: printed slips, remittance files and return files. An account is marked only
// once its slip or file exists, and a failure changes no account and no counter.
#pragma once

#include "boleto/boleto.h"
#include "data/row.h"

namespace velvora {

struct Contexto;
class Contas;

class CobrancaBancaria {
public:
    // Loads the bank as it is registered now. Throws for a bank whose layout does not exist.
    CobrancaBancaria(Contexto& ctx, int idBanco);

    // 0 where the bank's numbers have no fixed width.
    int DigitosDoNossoNumero() const { return boleto_.Banco->TamanhoMaximoNossoNum; }

    // The rows are those of FiltroDeCobrancas.
    void Imprime(const std::vector<Row>& cobrancas, boleto::TVEVaBoletoFCClass& impressora);
    // Of the charges not yet sent. Answers the file's path, which the file has only once the accounts are marked.
    QString GeraRemessa(const std::vector<Row>& cobrancas);
    // Settles the accounts that the file reports as paid. Answers a line for each payment that settled none.
    QStringList ProcessaRetorno(const QString& arquivo, Contas& contas);

private:
    void CarregaCedente(const Row& banco);
    void CarregaTitulos(const std::vector<Row>& cobrancas);
    void CarregaTitulo(const Row& cobranca);
    std::vector<Row> TravaNaoEnviadas(const std::vector<Row>& cobrancas);
    // Answers the file's final name; it is written under NomeProvisorio.
    QString GravaArquivoDeRemessa(int numero);
    QString NomeProvisorio(const QString& nome, int numero) const;
    // Names the files that a crash left of committed remittances, and removes those of remittances that never were.
    void ConcluiRemessasInterrompidas(int ultima);
    void GravaCobrancaImpressa(const Row& cobranca);
    void GravaCobrancaRemessa(const Row& cobranca);
    void GravaContadorRemessa(int numero);

    Contexto& ctx_;
    boleto::TVEVaBoleto boleto_;
};

} // namespace velvora
