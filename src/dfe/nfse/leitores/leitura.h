// What the NFS-e family readers share: tables of tag to member, read from one group of what the gate indexed, and
// the rules that several layouts apply to what they read.
//
//     constexpr Linha<TValores> kValores[] = {
//         {"ValorServicos", Em<&TValores::ValorServicos>},
//         {"IssRetido", Em<&TValores::IssRetido>},  // a code, by the member's table
//     };
//     Ler(Leitor.Grupo, kValores, nota.Servico.Valores);
#pragma once

#include "dfe/nfse/nfse.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/documento_xml.h"

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velvora::dfe {
class TiposDoLeiaute;
}

namespace velvora::nfse::leitura {

using dfe::Conteudo;
using dfe::Trecho;

template <class>
struct Membro;
template <class S, class T>
struct Membro<T S::*> {
    using Classe = S;
    using Tipo = T;
};
template <auto membro>
using ClasseDe = typename Membro<decltype(membro)>::Classe;

/// An element's text as a member of kind T: text with its references resolved, money, a whole number, a moment,
/// or a code through the enumeration's table (the table's first value for an absent or unknown code).
template <class T>
T Valor(const Conteudo& conteudo)
{
    if constexpr (std::is_same_v<T, QString>)
        return conteudo.Texto();
    else if constexpr (std::is_same_v<T, Currency>)
        return conteudo.Moeda();
    else if constexpr (std::is_same_v<T, int>)
        return conteudo.Inteiro();
    else if constexpr (std::is_same_v<T, QDateTime>)
        return conteudo.DataHora();
    else
        return conteudo.template Codigo<T>();
}

/// The decimal separator of the families whose layouts write their values with a comma (Governa), the
/// only form that their readers take.
inline constexpr char kVirgula = ',';

/// How a competence read as a moment is kept as text.
inline constexpr QStringView kFormatoDataHora = u"dd/MM/yyyy HH:mm:ss";

/// The day of a date or of a moment, at midnight; not set when the element is absent.
QDateTime Dia(const Conteudo& conteudo, dfe::TdfeTipoCampo tipo = dfe::tcDat);

template <auto membro>
void Em(const Conteudo& conteudo, ClasseDe<membro>& destino)
{
    destino.*membro = Valor<typename Membro<decltype(membro)>::Tipo>(conteudo);
}

/// A text of `maximo` characters at most, as the family's layout allows: a longer one refuses the note at its
/// element.
template <auto membro, int maximo>
void EmAte(const Conteudo& conteudo, ClasseDe<membro>& destino)
{
    destino.*membro = conteudo.Texto(maximo);
}

/// A date without its time, into a moment.
template <auto membro>
void EmDia(const Conteudo& conteudo, ClasseDe<membro>& destino)
{
    destino.*membro = Dia(conteudo);
}

/// The types that the family's layout gives its elements, from its published schemas where it has them; null for a
/// family without a table.
const dfe::TiposDoLeiaute* TiposDaFamilia(TLayOutXML familia, TVersaoNFSe versao);
/// The types that the provider's own published schemas give its elements where it has them; otherwise its family's.
const dfe::TiposDoLeiaute* TiposDoProvedor(TnfseProvedor provedor);
/// Holds every value of the document, each element with no element inside, to the type that the provider's layout
/// gives it in its group: a value of another type refuses the document at its element, before anything is read.
/// Answers the values that their types took written as XML's decimal otherwise than with digits and a point, for a
/// dfe::DecimaisDoXml that reads them while the document is read.
std::vector<const char*> ConferirTipos(const Trecho& documento, TnfseProvedor provedor);

/// Today at midnight.
QDateTime Hoje();

/// A due date, written day first.
template <auto membro>
void EmDiaDeVencimento(const Conteudo& conteudo, ClasseDe<membro>& destino)
{
    destino.*membro = Dia(conteudo, dfe::tcDatVcto);
}

/// One row of a table: the element and what reading it does to the destination.
template <class S>
struct Linha {
    std::string_view tag;
    void (*ler)(const Conteudo&, S&);
};

/// The federal taxes withheld and their rates, as the ISSDSF and SP layouts name them.
inline constexpr Linha<TValores> kRetencoesFederais[] = {
    {"ValorPIS", Em<&TValores::ValorPis>},
    {"ValorCOFINS", Em<&TValores::ValorCofins>},
    {"ValorINSS", Em<&TValores::ValorInss>},
    {"ValorIR", Em<&TValores::ValorIr>},
    {"ValorCSLL", Em<&TValores::ValorCsll>},
    {"AliquotaPIS", Em<&TValores::AliquotaPis>},
    {"AliquotaCOFINS", Em<&TValores::AliquotaCofins>},
    {"AliquotaINSS", Em<&TValores::AliquotaInss>},
    {"AliquotaIR", Em<&TValores::AliquotaIr>},
    {"AliquotaCSLL", Em<&TValores::AliquotaCsll>},
};

/// Every row, each element found anywhere in the group; an absent one gives the empty value of its member.
template <class S>
void Ler(const Trecho& grupo, std::span<const Linha<S>> linhas, S& destino)
{
    for (const Linha<S>& linha : linhas)
        linha.ler(grupo.Campo(linha.tag), destino);
}
template <class S, size_t N>
void Ler(const Trecho& grupo, const Linha<S> (&linhas)[N], S& destino)
{
    Ler(grupo, std::span<const Linha<S>>(linhas), destino);
}

/// The element's text.
inline QString Texto(const Trecho& grupo, std::string_view tag)
{
    return grupo.Campo(tag).Texto();
}

/// Whether the element's text is `codigo`, without regard to case.
bool Igual(const Conteudo& conteudo, std::string_view codigo);

/// `Cpf` when it is not empty, else `Cnpj`.
QString CpfOuCnpj(const Trecho& grupo);

/// A city code shorter than seven characters becomes its first two and the number of the rest in five digits
/// (an empty code becomes "00000").
QString CompletarMunicipio(const QString& codigo);
/// The name of the city by its IBGE code; empty for a code that is none.
QString NomeDoMunicipio(const QString& codigo);

/// The address of the group: `EnderecoDescricao` when `descricao` and present, else `Endereco`; the city from
/// `CodigoMunicipio` or `Cidade`, the state from `Uf` or `Estado`, the country when `pais`. Where the group's
/// `Endereco` is itself a group (the street nested in the address), the fields are its own.
void LerEndereco(const Trecho& grupo, TEndereco& endereco, bool descricao, bool pais);
/// The city code completed, the state taken from `ufPadrao` when the address has none, and the city's name.
void FecharEndereco(TEndereco& endereco, const QString& ufPadrao = {});

/// The net value and the base of the tax, when the document left them at zero.
void CompletarTotais(TValores& valores);

/// The rate as the RPS writer of the provider scaled it, back as the model holds it (5 for 5%).
Currency AliquotaDoRps(TnfseProvedor provedor, Currency lida);

/// The sub-item of the federal list as the model keeps it, "14.01" (or "1401" without `comPonto`): a bare item
/// is its first sub-item ("7" is "07.01"), and a text without digits, or with too many, is "00.01".
QString ItemDaLista(const QString& lido, bool comPonto = true);

/// The digits of the RPS number followed by its series, the identifier that the writers give an RPS.
QString IdDoRps(const TIdentificacaoRps& rps);

/// Whether `onde`, or an element below it, bears a name as written that `aceita` takes: found by the structure
/// that the gate indexed, so that a name in a comment, a CDATA section, an instruction or a text never counts.
template <std::predicate<std::string_view> Aceita>
bool TemElemento(const Trecho& onde, const Aceita& aceita)
{
    if (!onde.Nome().empty() && aceita(onde.Nome()))
        return true;
    return std::ranges::any_of(onde.Elementos(), [&](const Trecho& elemento) { return TemElemento(elemento, aceita); });
}

/// The same for one of `nomes`, each whole.
inline bool TemElemento(const Trecho& onde, std::initializer_list<std::string_view> nomes)
{
    return TemElemento(onde, [&](std::string_view nome) { return std::ranges::find(nomes, nome) != nomes.end(); });
}

} // namespace velvora::nfse::leitura
