// What the RPS writers of every family share: one call per element row, groups that close themselves, and the
// pieces that several layouts write alike (CPF or CNPJ, the RPS identification, the federal taxes).
//
//     const Escrita xml(Gerador);
//     xml.Grupo("IdentificacaoRps", [&] {
//         xml.Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, SomenteNumeros(rps.Numero), "Numero do RPS");
//     });
//
// Every element and group takes the generator's prefix; Raiz writes one without it.
#pragma once

#include "base/texto.h"
#include "dfe/nfse/nfse.h"
#include "dfe/xml/gerador.h"

#include <concepts>

namespace velvora::nfse {

using dfe::Obrigatorio;
using dfe::ObrigatorioSe;
using dfe::Ocorrencia;
using dfe::Opcional;
using dfe::tcDat;
using dfe::tcDatHor;
using dfe::tcDatVcto;
using dfe::tcDe2;
using dfe::tcDe4;
using dfe::tcInt;
using dfe::tcStr;
using dfe::TdfeTipoCampo;
using dfe::Valor;

/// The maximum of an element whose size no layout checks.
constexpr int SemMaximo = 1'000'000;

/// One attribute, its value escaped, with the blank that sets it off: ` Id="1&amp;2"`.
QString AtributoXml(QStringView nome, QStringView valor);

class Escrita {
public:
    explicit Escrita(dfe::TGerador& gerador) : gerador_(gerador) {}

    dfe::TGerador& Gerador() const { return gerador_; }

    /// An element under the prefix, checked by its sizes and occurrence.
    void Campo(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor, QByteArrayView descricao = {}) const
    {
        gerador_.wCampoNFSe(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao);
    }

    /// The group under the prefix, with the attribute text (AtributoXml) after its name.
    void Grupo(QByteArrayView tag, const QString& atributos, std::invocable auto campos) const
    {
        gerador_.wGrupoNFSe(tag.toByteArray() + atributos.toUtf8());
        campos();
        gerador_.wGrupoNFSe('/' + tag.toByteArray());
    }
    void Grupo(QByteArrayView tag, std::invocable auto campos) const { Grupo(tag, QString(), campos); }

    /// The same without the prefix.
    void Raiz(QByteArrayView tag, const QString& atributos, std::invocable auto campos) const
    {
        gerador_.wGrupo(tag.toByteArray() + atributos.toUtf8());
        campos();
        gerador_.wGrupo('/' + tag.toByteArray());
    }

    /// Writes `campos` under another prefix, and puts the former one back.
    void ComPrefixo(QByteArrayView prefixo, std::invocable auto campos) const
    {
        const QByteArray anterior = std::exchange(gerador_.Prefixo, prefixo.toByteArray());
        campos();
        gerador_.Prefixo = anterior;
    }

    /// A description whose ";" (and line breaks) become `quebra`: the provider's line break, written as it stands
    /// when it is a character reference, escaped otherwise.
    void Discriminacao(QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
                       const QString& texto, const QString& quebra, QByteArrayView descricao = {}) const;

    /// An empty element in place of a group with nothing to say.
    void Vazio(QByteArrayView tag) const { Campo(tcStr, "#", tag, 0, 1, Obrigatorio, ""); }

    /// The group CpfCnpj with Cnpj for more than 11 digits, else Cpf, holding the digits.
    void CpfCnpj(QByteArrayView id, const QString& documento) const;

    /// IdentificacaoRps (#1 to #3) or, for the RPS it replaces, RpsSubstituido (#10 to #12).
    void IdentificacaoRps(const TIdentificacaoRps& rps) const;
    void RpsSubstituido(const TIdentificacaoRps& rps) const;

    /// ValorPis, ValorCofins, ValorInss, ValorIr and ValorCsll, with the IDs from `primeiro` on ("#15" to "#19"),
    /// described unless `semDescricao`.
    template <class Valores>
    void ImpostosFederais(const Valores& valores, Ocorrencia ocorrencia, int primeiro = 15,
                          bool semDescricao = false) const
    {
        const Currency impostos[] = {valores.ValorPis, valores.ValorCofins, valores.ValorInss, valores.ValorIr,
                                     valores.ValorCsll};
        ImpostosFederais(impostos, ocorrencia, primeiro, semDescricao);
    }

private:
    void ImpostosFederais(const Currency (&impostos)[5], Ocorrencia ocorrencia, int primeiro, bool semDescricao) const;

    dfe::TGerador& gerador_;
};

/// Whether the document has more than 11 digits, and so is a CNPJ.
bool EhCnpj(const QString& documento);

/// A taker with no document, name, street, telephone or e-mail, for whom the layouts write an empty element.
bool TomadorSemDados(const TDadosTomador& tomador);

} // namespace velvora::nfse
