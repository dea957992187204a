// A title: one slip, on its way to the printer or the bank, or read back from a return file.
// An absent date is an invalid QDate.
#pragma once

#include "base/currency.h"
#include "boleto/tipo_ocorrencia.h"
#include "boleto/tipos.h"

#include <QDate>
#include <QStringList>

namespace velvora::boleto {

class TVEVaBoleto;

/// What payer and guarantor have in common.
struct Participante {
    TVEVaPessoa Pessoa = pFisica;
    QString CNPJCPF;
    QString Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
    QString Email, Fone;
};

struct TVEVaSacadoAvalista : Participante {
    QString NomeAvalista;
    QString InscricaoNr;
};

/// The payer.
struct TVEVaSacado : Participante {
    QString NomeSacado;
    TVEVaSacadoAvalista SacadoAvalista;
};

/// Where and how a returned title was paid.
struct TVEVaTituloLiquidacao {
    int Banco = 0;
    QString Agencia, Origem, FormaPagto;
};

class TVEVaOcorrencia {
public:
    explicit TVEVaOcorrencia(const TVEVaBoleto& boleto) : boleto_(&boleto) {}

    TVEVaTipoOcorrencia Tipo = toRemessaRegistrar;

    /// In the terms of the component's bank and layout; empty when the bank has no code for the kind.
    QString CodigoBanco() const;
    QString Descricao() const;

private:
    const TVEVaBoleto* boleto_;
};

class TVEVaTitulo {
public:
    /// Titles are made by TVEVaBoleto::CriarTituloNaLista.
    explicit TVEVaTitulo(const TVEVaBoleto& boleto);

    QString NumeroDocumento, SeuNumero;
    /// As set; a species left empty is the duplicate's, "DM", wherever the title is written (Especie).
    QString EspecieDoc = QStringLiteral("DM");
    QString EspecieMod; ///< the currency, when it is not the real
    TVEVaAceiteTitulo Aceite = atNao;
    TVEVaCarteiraEnvio CarteiraEnvio = tceCedente;
    TVEVaCaracTitulo CaracTitulo;
    TVEVaTipoImpressao TipoImpressao = tipNormal;
    QString LocalPagamento, UsoBanco, Referencia, Versao, TextoLivre;
    TVEVaSacado Sacado;

    QDate Vencimento, DataDocumento, DataProcessamento;
    QDate DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto;
    TVEVaTipoDiasIntrucao TipoDiasProtesto = diCorridos;

    Currency ValorDocumento, ValorAbatimento, ValorDesconto, ValorDescontoAntDia, ValorMoraJuros, ValorIOF;
    double PercentualMulta = 0;
    bool MultaValorFixo = false; ///< PercentualMulta is an amount

    QStringList Mensagem, Informativo, Instrucoes;
    QString Instrucao1, Instrucao2, Instrucao3; ///< the bank's instruction codes

    /// The command for a remittance, or what a return reports.
    TVEVaOcorrencia OcorrenciaOriginal;

    QDate DataOcorrencia, DataCredito, DataBaixa;
    Currency ValorRecebido, ValorPago, ValorDespesaCobranca, ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando; ///< codes and their texts, in step
    QString CodigoLiquidacao, CodigoLiquidacaoDescricao;
    TVEVaTituloLiquidacao Liquidacao;

    /// A whole number takes the width that the bank gives it.
    void SetCarteira(const QString& carteira);
    const QString& Carteira() const { return carteira_; }
    /// The species that the slip and the remittance write: EspecieDoc, or "DM" where it was left empty, which each
    /// bank then writes by its own code.
    const QString& Especie() const;

    /// Keeps the digits, filled with zeros to the bank's maximum, and raises when there are more.
    /// That maximum may depend on the portfolio and on the issuer's Convenio: set them first.
    void SetNossoNumero(const QString& numero);
    /// For return readers, when the bank's own number is longer than any that we could issue.
    void SetNossoNumeroSemLimite(const QString& numero);
    const QString& NossoNumero() const { return nossoNumero_; }

    /// Each raises for a code that the bank does not accept.
    void SetCodigoMora(const QString& codigo);
    void SetCodigoGeracao(const QString& codigo);
    const QString& CodigoMora() const { return codigoMora_; }
    const QString& CodigoGeracao() const { return codigoGeracao_; }

    /// In the booklet layout the instalment may not exceed the total: set the total first.
    void SetTotalParcelas(int total);
    void SetParcela(int parcela);
    int TotalParcelas() const { return totalParcelas_; }
    int Parcela() const { return parcela_; }

    /// 0 when the title is not to be protested.
    int DiasAteOProtesto() const;
    /// DataMoraJuros, or else the day after the due date.
    QDate InicioDaMulta() const;

    /// The number that we gave the title, whatever padding or prefix the bank returned it with.
    qint64 Sequencia() const;
    /// The day on which a returned title counts as paid.
    QDate DataDeQuitacao() const;

private:
    bool EmCarne() const;

    const TVEVaBoleto* boleto_;
    QString carteira_, nossoNumero_, codigoMora_;
    QString codigoGeracao_ = QStringLiteral("2");
    int totalParcelas_ = 0;
    int parcela_ = 0;
};

} // namespace velvora::boleto
