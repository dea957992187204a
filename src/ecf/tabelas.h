// The entries of a printer's programmed tables. Each has a one-line text form, with "|" between its fields, in which
// the emulated printer keeps it; a line with too few fields changes nothing.
#pragma once

#include "base/currency.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace velvora::ecf {

enum class Tributo : char { ICMS = 'T', ISSQN = 'S' };

/// In either case, and a blank means ICMS. Raises for any other letter.
Tributo TributoDe(QChar letra);
inline QChar LetraDe(Tributo tributo)
{
    return QLatin1Char(char(tributo));
}

struct TVEVaECFAliquota {
    QString Indice;
    double Aliquota = 0; ///< percent
    Tributo Tipo = Tributo::ICMS;
    Currency Total;
    int Sequencia = 0; ///< its place in the list, from 1

    /// The name of its totalizer in fiscal files: "01T1800" for 18% of ICMS at place 1.
    QString CodigoDoTotalizador(int posicao) const;
    QString AsString() const;
    void SetAsString(const QString& linha);
};

struct TVEVaECFAliquotas : std::vector<TVEVaECFAliquota> {
    /// Appends the rate and numbers it.
    TVEVaECFAliquota& Add(TVEVaECFAliquota aliquota);
};

struct TVEVaECFTotalizadorNaoTributado {
    QString Indice; ///< F1, I1, N1, FS1 and so on
    Tributo Tipo = Tributo::ICMS;
    Currency Total;

    QString AsString() const;
    void SetAsString(const QString& linha);
};
using TVEVaECFTotalizadoresNaoTributados = std::vector<TVEVaECFTotalizadorNaoTributado>;

struct TVEVaECFFormaPagamento {
    QString Indice, Descricao;
    bool PermiteVinculado = true;
    Currency Total;
    QDateTime Data;
    QString TipoDoc;

    QString AsString() const;
    void SetAsString(const QString& linha);
};
using TVEVaECFFormasPagamento = std::vector<TVEVaECFFormaPagamento>;

/// By day, then by description.
void Ordenar(TVEVaECFFormasPagamento& formas);

struct TVEVaECFComprovanteNaoFiscal {
    QString Indice, Descricao;
    bool PermiteVinculado = true;
    QString FormaPagamento; ///< the index of the payment form bound to it
    Currency Total;
    int Contador = 0;

    QString AsString() const;
    void SetAsString(const QString& linha);
};
using TVEVaECFComprovantesNaoFiscais = std::vector<TVEVaECFComprovanteNaoFiscal>;

struct TVEVaECFRelatorioGerencial {
    QString Indice, Descricao;
    int Contador = 0;

    QString AsString() const;
    void SetAsString(const QString& linha);
};
using TVEVaECFRelatoriosGerenciais = std::vector<TVEVaECFRelatorioGerencial>;

struct TVEVaECFUnidadeMedida {
    QString Indice, Descricao;
};
using TVEVaECFUnidadesMedida = std::vector<TVEVaECFUnidadeMedida>;

template <typename Lista>
Currency SomaDosTotais(const Lista& entradas)
{
    Currency soma;
    for (const auto& entrada : entradas)
        soma += entrada.Total;
    return soma;
}

/// The customer named on the current document.
class TVEVaECFConsumidor {
public:
    /// Raises without a document, or for an address without a name.
    void AtribuiConsumidor(const QString& CPF_CNPJ, const QString& Nome = {}, const QString& Endereco = {});
    void Zera() { *this = {}; }

    const QString& Documento() const { return documento_; }
    const QString& Nome() const { return nome_; }
    const QString& Endereco() const { return endereco_; }
    bool Atribuido() const { return !documento_.isEmpty(); }
    /// True when the printer has the data, or there is none to send.
    bool Enviado() const { return enviado_ || !Atribuido(); }
    void SetEnviado(bool enviado) { enviado_ = enviado; }

private:
    QString documento_, nome_, endereco_;
    bool enviado_ = false;
};

} // namespace velvora::ecf
